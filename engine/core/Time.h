#pragma once
#include <cstdint>

namespace engine {

/// The clocks of the current engine, read from anywhere in game code.
/// Inside a physics step DeltaTime() is the step length, as game code expects.
class Time {
public:
    /// Scaled seconds of this frame (of this physics step inside one).
    static float DeltaTime();
    /// Seconds of this frame, unaffected by the time scale.
    static float UnscaledDeltaTime();
    /// Scaled seconds since start (the physics clock inside a step).
    static float GameTime();
    /// Unscaled seconds since start.
    static float UnscaledTime();
    /// Real seconds since start, summed from raw frame durations.
    static float RealTime();
    /// Length of one physics step (0.02 s by default).
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float TimeScale();
    static void SetTimeScale(float scale);
    /// Longest frame the game clocks accept; longer frames are cut to this.
    static float MaximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    /// Frames completed since start.
    static std::int64_t FrameCount();
    /// True while physics-step hooks run.
    static bool InFixedStep();
};

}  // namespace engine
