#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

/// Sets the scale of a screen canvas on the same object, so a layout made for one
/// resolution fits every window.
class CanvasScaler : public Component {
public:
    /// How the canvas scale is chosen.
    enum class ScaleMode {
        /// One canvas unit is `scaleFactor` pixels.
        ConstantPixelSize,
        /// Canvas units follow the window as it compares to `referenceResolution`.
        ScaleWithScreenSize,
    };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    /// The window size the layout was made for (portrait phone by default).
    Vector2 referenceResolution{1242.0f, 2208.0f};
    /// 0 matches the width, 1 the height, between blends the two (logarithmically).
    float matchWidthOrHeight = 0.0f;
    /// Pixels per canvas unit in ConstantPixelSize mode.
    float scaleFactor = 1.0f;

    /// Pixels per canvas unit for a window of `screen` pixels.
    float ScaleFor(Vector2 screen) const;
};

}  // namespace engine
