/*
 * Forwards each query to the InputSystem of the current engine and holds no state of its own.
 * Answers therefore change when that system runs its input phase, not when an event arrives.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

namespace engine {

bool Input::GetMouseButtonDown(int button) { return InputSystem::Get().ButtonDown(button); }
bool Input::GetMouseButton(int button) { return InputSystem::Get().ButtonHeld(button); }
bool Input::GetMouseButtonUp(int button) { return InputSystem::Get().ButtonUp(button); }
Vector2 Input::MousePosition() { return InputSystem::Get().PointerPosition(); }
Vector2 Input::MouseDelta() { return InputSystem::Get().PointerDelta(); }
int Input::TouchCount() { return InputSystem::Get().TouchCount(); }
// Returned by value, so the caller's copy stays as it is when the system updates its touches next
// frame.
Touch Input::GetTouch(int index) { return InputSystem::Get().GetTouch(index); }
bool Input::GetKey(KeyCode key) { return InputSystem::Get().KeyHeld(key); }
bool Input::GetKeyDown(KeyCode key) { return InputSystem::Get().KeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return InputSystem::Get().KeyUp(key); }
bool Input::AnyKeyDown() { return InputSystem::Get().AnyKeyDown(); }

}  // namespace engine
