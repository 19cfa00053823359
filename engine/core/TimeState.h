#pragma once
#include <cstdint>

namespace engine {

/// The clocks of one engine. Scaled game time stops when the time scale is 0;
/// unscaled time follows frames (each capped at the maximum frame time); real
/// time is the sum of the raw frame durations.
struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float realDeltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double realTime = 0.0;
    double fixedTime = 0.0;
    double fixedUnscaledTime = 0.0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;
    float maximumDeltaTime = 1.0f / 3.0f;
    float lowRateInterval = 0.1f;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;

    double accumulator = 0.0;
    double lowRateElapsed = 0.0;

    /// Starts a frame of `realSeconds`; returns how many physics steps it owes.
    int BeginFrame(float realSeconds);
    /// True once per low-rate interval of unscaled time.
    bool LowRateDue();
    void BeginFixedStep();
    void EndFixedStep() { inFixedStep = false; }
};

}  // namespace engine
