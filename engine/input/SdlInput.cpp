#include "engine/input/SdlInput.h"

#include "engine/input/InputSystem.h"

namespace engine {

namespace {
void Send(InputEvent::Kind kind, int button, Vector2 position, KeyCode key = KeyCode::None) {
    InputSystem::Get().Queue(InputEvent{kind, button, position, key});
}

// SDL counts from the window's top-left corner in points; the game from its picture's
// bottom-left in pixels.
Vector2 FromWindow(int x, int y, Vector2 drawable, float pixelsPerPoint, Vector2 origin) {
    return Vector2(static_cast<float>(x) * pixelsPerPoint, drawable.y - static_cast<float>(y) * pixelsPerPoint) -
           origin;
}

Vector2 FromTouch(float x, float y, Vector2 drawable, Vector2 origin) {
    return Vector2(x * drawable.x, (1.0f - y) * drawable.y) - origin;
}

// SDL numbers the middle button before the right one; here right is 1 and middle is 2. Other
// buttons become -1, which fails InputSystem's range check, though the pointer still moves to the
// click.
int MouseButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}
}  // namespace

KeyCode SdlInput::ToKeyCode(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    }
    switch (key) {
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_AC_BACK: return KeyCode::Back;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        default: return KeyCode::None;
    }
}

bool SdlInput::Translate(const SDL_Event& event, Vector2 drawable, float pixelsPerPoint, Vector2 origin) {
    using Kind = InputEvent::Kind;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) return true;  // the finger events carry it
            const Kind kind = event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp;
            Send(kind, MouseButton(event.button.button),
                 FromWindow(event.button.x, event.button.y, drawable, pixelsPerPoint, origin));
            return true;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
            Send(Kind::PointerMove, 0, FromWindow(event.motion.x, event.motion.y, drawable, pixelsPerPoint, origin));
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            const Kind kind = event.type == SDL_FINGERDOWN ? Kind::FingerDown
                              : event.type == SDL_FINGERUP ? Kind::FingerUp
                                                           : Kind::FingerMove;
            Send(kind, static_cast<int>(event.tfinger.fingerId), FromTouch(event.tfinger.x, event.tfinger.y, drawable, origin));
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (event.key.repeat) return true;
            const KeyCode key = ToKeyCode(event.key.keysym.sym);
            if (key != KeyCode::None) Send(event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp, 0, {}, key);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace engine
