#pragma once
#include "engine/core/Math.h"

namespace engine {

/// Where a finger is in its life.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen, in pixels from the bottom-left corner.
struct Touch {
    int fingerId = 0;
    Vector2 position{0.0f};
    /// Motion since the previous frame.
    Vector2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
