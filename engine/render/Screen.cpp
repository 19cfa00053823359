#include "engine/render/Screen.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

Screen& Screen::Get() {
    return Engine::Current().System<Screen>();
}

int Screen::Width() {
    return Get().width;
}

int Screen::Height() {
    return Get().height;
}

float Screen::Dpi() {
    return Get().dpi;
}

void Screen::SetSize(int newWidth, int newHeight) {
    if (!Engine::HasCurrent()) return;
    Screen& screen = Get();
    screen.width = std::max(newWidth, 1);
    screen.height = std::max(newHeight, 1);
}

void Screen::SetDpi(float newDpi) {
    if (!Engine::HasCurrent()) return;
    Get().dpi = newDpi > 0.0f ? newDpi : DefaultDpi;
}

}  // namespace engine
