#pragma once
#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace engine {

/// One raw input happening, queued by a back end (SDL or the virtual input) and
/// applied at the start of the next frame.
struct InputEvent {
    enum class Kind { PointerDown, PointerUp, PointerMove, FingerDown, FingerUp, FingerMove, KeyDown, KeyUp };
    Kind kind = Kind::PointerMove;
    int button = 0;    // mouse button, or finger id
    Vector2 position{0.0f};  // pixels from the bottom-left corner
    KeyCode key = KeyCode::None;
};

}  // namespace engine
