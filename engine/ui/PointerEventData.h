#pragma once
#include "engine/core/Math.h"

namespace engine {

class GameObject;

/// What a pointer notice tells a handler. Pointers are valid during the call only.
struct PointerEventData {
    /// Where the pointer is, in pixels from the bottom-left corner.
    Vector2 position{0.0f};
    /// Its motion since the previous frame.
    Vector2 delta{0.0f};
    /// Where it went down.
    Vector2 pressPosition{0.0f};
    /// The topmost element under the pointer.
    GameObject* pointerCurrentRaycast = nullptr;
    /// The object that took the press (down handler, else click handler).
    GameObject* pointerPress = nullptr;
    /// The object being dragged (the nearest drag handler where the press began).
    GameObject* pointerDrag = nullptr;
    /// True once the press has moved far enough to be a drag; it then gives no click.
    bool dragging = false;
};

}  // namespace engine
