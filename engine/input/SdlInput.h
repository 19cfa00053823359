#pragma once
#include <SDL2/SDL_events.h>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace engine {

/// Turns SDL events into input events of the current engine.
class SdlInput {
public:
    /// Queues what `event` means for input. `pixelsPerPoint` converts SDL's window
    /// points to drawable pixels; `drawableSize` is the window's size in pixels and `origin`
    /// the bottom-left corner of the game's picture in it, from which positions count.
    /// Returns false for events that are not input.
    static bool Translate(const SDL_Event& event, Vector2 drawableSize, float pixelsPerPoint,
                          Vector2 origin = Vector2(0.0f));
    /// The engine key for an SDL key, or KeyCode::None.
    static KeyCode ToKeyCode(SDL_Keycode key);
};

}  // namespace engine
