#pragma once
#include "engine/render/WindowSettings.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

/// The game window with its OpenGL ES 3.0 context, made current on this thread while
/// it is open. It feeds pointer, touch and key events to Input, keeps Screen's size
/// and density up to date, and presents each frame. SDL stays behind this type.
class Window {
public:
    /// Opens the window; check IsOpen() (a failure is logged with its reason).
    explicit Window(const WindowSettings& settings = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// True when the window and its GL context opened.
    bool IsOpen() const { return context != nullptr; }
    /// Handles pending events; false once the player closed the window (keys, Escape too, go to Input).
    bool PumpEvents();
    /// Shows the frame drawn. First waits so that frames keep to Application::TargetFrameRate
    /// (when it is above 0): always with vsync off, with vsync when it is below the display's rate.
    void Present();
    /// Turns waiting for the display on or off; false when the driver refuses.
    bool SetVsync(bool on);
    /// True while frames wait for the display.
    bool Vsync() const { return vsync; }
    /// True while the game is in the background (a phone app sent away, a minimised window).
    bool Paused() const { return paused; }
    /// True when a display server is reachable (otherwise only the offscreen driver works).
    static bool DisplayAvailable();

    /// Tells the current engine's Screen the drawable size and density (PumpEvents does this
    /// every time; a window opened before its engine calls it once the engine exists).
    void RefreshScreen();

    /// The smallest a player can size a resizable window, in points.
    static constexpr int MinimumWidth = 360;
    static constexpr int MinimumHeight = 640;

private:
    void TrackPause(const SDL_Event& event);
    void WaitForFrameSlot();

    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool vsync = false;
    bool paused = false;
    double nextFrame = 0.0;  // seconds on the performance counter
    int displayHz = 0;       // the display's refresh rate, 0 when unknown
};

}  // namespace engine
