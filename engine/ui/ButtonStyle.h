#pragma once
#include "engine/core/Math.h"
#include "engine/ui/LabelStyle.h"

namespace engine {

/// How a button built by the UI kit looks: a tinted rounded panel with a lighter top
/// half, a caption or an icon, and optionally a soft shadow under it. The defaults give
/// a flat-lit button with a plain caption and no shadow.
struct ButtonStyle {
    LabelStyle caption;
    /// The caption's font size; 0 sizes it to the button (0.42 of its height).
    float fontSize = 0.0f;
    /// How much smaller than the button the caption's box is.
    Vector2 captionInset{30.0f, 10.0f};
    /// The lighter top half (alpha 0 for none) and how much finer its corners are drawn.
    Color gloss{1.0f, 1.0f, 1.0f, 0.2f};
    float glossPixelsPerUnit = 1.0f;
    /// The shadow drawn under the button, a sibling before it (alpha 0 for none).
    Color shadow{1.0f, 1.0f, 1.0f, 0.0f};
    /// An icon button's icon size as a fraction of the button's.
    float iconScale = 0.62f;
};

}  // namespace engine
