#include "engine/render/Window.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdlib>

#include "engine/input/SdlInput.h"
#include "engine/render/Application.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
double Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}
}  // namespace

// Looks at the environment alone: either variable holding non-empty text counts, and no connection
// is tried.
bool Window::DisplayAvailable() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

Window::Window(const WindowSettings& settings) {
    // The offscreen driver wins over SDL_VIDEODRIVER from the environment; otherwise SDL chooses.
    if (settings.offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        spdlog::error("Window: cannot start SDL video: {}", SDL_GetError());
        return;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // A phone's back button reaches the game as a key rather than ending it.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              std::max(settings.width, 1), std::max(settings.height, 1), flags);
    // Below this the layout's buttons and captions stop fitting; only a player resizes a window.
    if (window && settings.resizable && !settings.offscreen)
        SDL_SetWindowMinimumSize(window, MinimumWidth, MinimumHeight);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        spdlog::error("Window: cannot open an OpenGL ES 3.0 window ({} driver): {}",
                      settings.offscreen ? "offscreen" : "default", SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return;
    }
    spdlog::debug("Window: {} on {}", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
                  SDL_GetCurrentVideoDriver());
    SetVsync(settings.vsync);
    SDL_DisplayMode mode{};
    if (SDL_GetWindowDisplayMode(window, &mode) == 0) displayHz = mode.refresh_rate;
    RefreshScreen();
    nextFrame = Now();
}

Window::~Window() {
    // A failed constructor has already released what it started, so a second SDL_QuitSubSystem
    // here would unbalance SDL's count.
    if (!context) return;
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::SetVsync(bool on) {
    const bool accepted = SDL_GL_SetSwapInterval(on ? 1 : 0) == 0;
    vsync = on && accepted;
    if (on && !accepted) spdlog::info("Window: the driver has no vsync; frames follow the target frame rate");
    return accepted;
}

void Window::RefreshScreen() {
    int pixelW = 0, pixelH = 0;
    SDL_GL_GetDrawableSize(window, &pixelW, &pixelH);
    Screen::SetWindowSize(pixelW, pixelH);
    float dpi = 0.0f;
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0) dpi = 0.0f;
    int pointW = 0;
    SDL_GetWindowSize(window, &pointW, nullptr);
    // A display's density is in points; high-DPI drawables pack more pixels into each.
    const float pixelsPerPoint = pointW > 0 ? static_cast<float>(pixelW) / static_cast<float>(pointW) : 1.0f;
    Screen::SetDpi(dpi > 0.0f ? dpi * pixelsPerPoint : 96.0f * pixelsPerPoint);
}

bool Window::PumpEvents() {
    if (!context) return false;
    RefreshScreen();
    int pointW = 0;
    SDL_GetWindowSize(window, &pointW, nullptr);
    const float scale = pointW > 0 ? Screen::Drawable().x / static_cast<float>(pointW) : 1.0f;
    const Vector2 drawable = Screen::Drawable();
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) open = false;
        TrackPause(event);
        SdlInput::Translate(event, drawable, scale, Screen::Origin());
    }
    return open;
}

void Window::TrackPause(const SDL_Event& event) {
    // Phones send the background events; on the desktop a minimised window is the same moment.
    switch (event.type) {
        case SDL_APP_WILLENTERBACKGROUND:
            paused = true;
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            paused = false;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) paused = true;
            if (event.window.event == SDL_WINDOWEVENT_RESTORED) paused = false;
            break;
        default:
            break;
    }
}

void Window::WaitForFrameSlot() {
    const int target = Application::TargetFrameRate();
    // With vsync the display paces frames, unless the player capped them below its rate.
    if (target <= 0 || (vsync && (displayHz <= 0 || target >= displayHz))) return;
    const double period = 1.0 / static_cast<double>(target);
    nextFrame += period;
    const double now = Now();
    // After a long stall start afresh rather than rushing to catch up.
    if (nextFrame < now - period) nextFrame = now;
    while (Now() < nextFrame) {
        const double left = nextFrame - Now();
        // Sleep most of the wait; the last millisecond is spun for accuracy.
        if (left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000.0));
    }
}

void Window::Present() {
    if (!context) return;
    WaitForFrameSlot();
    SDL_GL_SwapWindow(window);
}

}  // namespace engine
