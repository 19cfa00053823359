#pragma once
#include "engine/core/Math.h"

// Small value types of the UI module: where canvases draw and where content sits.

namespace engine {

/// Where a canvas draws.
enum class RenderMode {
    /// Over the whole window, after the 3D scene; canvas units scale to pixels.
    ScreenSpaceOverlay,
    /// As a flat object in the 3D scene, seen through a camera.
    WorldSpace,
};

/// Where content sits in a rectangle: text in a label, children in a layout group.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// The anchor as a point of the rectangle in 0..1 from the bottom-left corner.
inline Vector2 AnchorPoint(TextAnchor anchor) {
    const int i = static_cast<int>(anchor);
    return {static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f};
}

}  // namespace engine
