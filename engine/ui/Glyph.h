#pragma once
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

/// A character rasterised into the glyph atlas at one pixel size.
struct Glyph {
    /// Where its pixels lie in the atlas (0..1).
    Rect uv;
    /// Its bitmap's size in pixels.
    Vector2 size{0.0f};
    /// From the pen on the baseline to the bitmap's left edge and top edge, in pixels.
    Vector2 bearing{0.0f};
};

}  // namespace engine
