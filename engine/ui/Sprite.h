#pragma once
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

class PixelBuffer;

/// A part of a picture that images and inline text glyphs draw.
struct Sprite {
    /// The picture the sprite lies in; nullptr for no sprite.
    const PixelBuffer* texture = nullptr;
    /// Where it lies, in texture coordinates (0..1).
    Rect uv;
    /// Its size in pixels.
    Vector2 pixelSize{0.0f};
    /// Edges kept at their size when drawn sliced: left, bottom, right, top in pixels.
    Vector4 border{0.0f};

    bool Valid() const { return texture != nullptr; }
};

}  // namespace engine
