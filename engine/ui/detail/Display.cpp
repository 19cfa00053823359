#include "engine/ui/detail/Display.h"

#include <SDL2/SDL.h>

#include "engine/core/Engine.h"

namespace engine::detail {

Vector2 ScreenPixels() {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    int width = 540, height = 960;
    if (window) SDL_GL_GetDrawableSize(window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

bool CameraView(const Handle<Camera>& /*camera*/, Matrix4& /*viewProjection*/, Vector2& /*viewport*/) { return false; }

void EnsureRendererFirst(Engine& /*engine*/) {}

}  // namespace engine::detail
