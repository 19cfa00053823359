#pragma once

namespace engine {

/// Application-wide switches of the current engine.
class Application {
public:
    /// Frames per second the window holds (with vsync, only a rate below the display's); 0 or less runs as
    /// fast as it can.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};

}  // namespace engine
