/*
 * Feeds made-up input into the same queue that SDL events use, so it passes through the same state
 * changes in InputSystem. Calls keep their order.
 */
#include "engine/input/VirtualInput.h"

#include "engine/input/InputSystem.h"

namespace engine {

namespace {
void Send(InputEvent::Kind kind, int button, Vector2 position, KeyCode key = KeyCode::None) {
    InputSystem::Get().Queue(InputEvent{kind, button, position, key});
}
}  // namespace

// The pointer calls act as button 0 only.
void VirtualInput::PointerDown(Vector2 position) { Send(InputEvent::Kind::PointerDown, 0, position); }
void VirtualInput::PointerMove(Vector2 position) { Send(InputEvent::Kind::PointerMove, 0, position); }
void VirtualInput::PointerUp(Vector2 position) { Send(InputEvent::Kind::PointerUp, 0, position); }
// The finger id travels in the event's button field; reuse it for the moves and the release of
// that finger.
void VirtualInput::FingerDown(int id, Vector2 position) { Send(InputEvent::Kind::FingerDown, id, position); }
void VirtualInput::FingerMove(int id, Vector2 position) { Send(InputEvent::Kind::FingerMove, id, position); }
void VirtualInput::FingerUp(int id, Vector2 position) { Send(InputEvent::Kind::FingerUp, id, position); }
// Key events ignore the position, so it is left at its default.
void VirtualInput::KeyDown(KeyCode key) { Send(InputEvent::Kind::KeyDown, 0, {}, key); }
void VirtualInput::KeyUp(KeyCode key) { Send(InputEvent::Kind::KeyUp, 0, {}, key); }

}  // namespace engine
