#pragma once
#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

/// This frame's input, read from anywhere in game code. Positions are pixels from
/// the bottom-left corner of the window. Button 0 is the primary pointer (left mouse
/// button or the first finger).
class Input {
public:
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 MousePosition();
    /// Pointer motion since the previous frame.
    static Vector2 MouseDelta();
    static int TouchCount();
    static Touch GetTouch(int index);
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKeyDown();
};

}  // namespace engine
