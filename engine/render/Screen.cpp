#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>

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

Vector2 Screen::Origin() {
    return Get().origin;
}

Vector2 Screen::Drawable() {
    return Get().drawable;
}

float Screen::Dpi() {
    return Get().dpi;
}

void Screen::SetSize(int newWidth, int newHeight) {
    if (!Engine::HasCurrent()) return;
    Screen& screen = Get();
    screen.width = std::max(newWidth, 1);
    screen.height = std::max(newHeight, 1);
    screen.origin = Vector2(0.0f);
    screen.drawable = {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

void Screen::SetWindowSize(int newWidth, int newHeight) {
    if (!Engine::HasCurrent()) return;
    const int fullWidth = std::max(newWidth, 1);
    const int fullHeight = std::max(newHeight, 1);
    const int portrait = std::max(static_cast<int>(std::lround(static_cast<float>(fullHeight) * MaxAspect)), 1);
    SetSize(std::min(fullWidth, portrait), fullHeight);
    Screen& screen = Get();
    screen.origin = {static_cast<float>((fullWidth - screen.width) / 2), 0.0f};
    screen.drawable = {static_cast<float>(fullWidth), static_cast<float>(fullHeight)};
}

void Screen::SetDpi(float newDpi) {
    if (!Engine::HasCurrent()) return;
    Get().dpi = newDpi > 0.0f ? newDpi : DefaultDpi;
}

}  // namespace engine
