#pragma once
#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace engine {

/// Drives the input of the current engine from code, as a finger and a keyboard
/// would: tests and the bot use it. Events take effect at the start of the next frame.
class VirtualInput {
public:
    static void PointerDown(Vector2 position);
    static void PointerMove(Vector2 position);
    static void PointerUp(Vector2 position);
    static void FingerDown(int fingerId, Vector2 position);
    static void FingerMove(int fingerId, Vector2 position);
    static void FingerUp(int fingerId, Vector2 position);
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
};

}  // namespace engine
