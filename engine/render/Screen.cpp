#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {

namespace {
constexpr float DefaultDpi = 96.0f;

// One screen per process, like the window it describes.
int width = 540;
int height = 960;
float dpi = DefaultDpi;
}  // namespace

int Screen::Width() {
    return width;
}

int Screen::Height() {
    return height;
}

float Screen::Dpi() {
    return dpi;
}

void Screen::SetSize(int newWidth, int newHeight) {
    width = std::max(newWidth, 1);
    height = std::max(newHeight, 1);
}

void Screen::SetDpi(float newDpi) {
    dpi = newDpi > 0.0f ? newDpi : DefaultDpi;
}

}  // namespace engine
