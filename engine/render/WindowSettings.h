#pragma once
#include <string>

namespace engine {

/// How the game window opens.
struct WindowSettings {
    /// Caption of the window.
    std::string title = "Tolvenar";
    /// Size in points (screen pixels on a normal display); portrait by default.
    int width = 540;
    int height = 960;
    /// The player may resize the window (drawing follows the new size).
    bool resizable = true;
    /// Waits for the display's refresh; when off, Application::TargetFrameRate paces frames.
    bool vsync = true;
    /// Draws into an invisible window through SDL's offscreen driver (no display needed).
    bool offscreen = false;
};

}  // namespace engine
