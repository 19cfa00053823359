#pragma once

namespace engine {

/// Application-wide switches of the current engine.
class Application {
public:
    /// Frames per second the window holds when vsync is off; 0 or less runs as fast as it can.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};

}  // namespace engine
