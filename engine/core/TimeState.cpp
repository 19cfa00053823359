/*
 * Advances the clocks by one frame and turns scaled time into a count of fixed steps, carrying the
 * remainder over.
 */
#include "engine/core/TimeState.h"

#include <algorithm>

namespace engine {

int TimeState::BeginFrame(float realSeconds) {
    realDeltaTime = std::max(realSeconds, 0.0f);
    realTime += realDeltaTime;
    // The cap also bounds the physics steps a long stall can owe.
    unscaledDeltaTime = std::min(realDeltaTime, maximumDeltaTime);
    deltaTime = unscaledDeltaTime * timeScale;
    unscaledTime += unscaledDeltaTime;
    time += deltaTime;
    lowRateElapsed += unscaledDeltaTime;
    accumulator += deltaTime;
    // A tiny slack keeps 0.02 s frames from drifting into skipped steps by rounding.
    const double step = fixedDeltaTime;
    int steps = 0;
    // With a step of 0.02, a 0.05 s frame yields 2 steps and leaves 0.01 for the next.
    while (accumulator + 1e-7 >= step) {
        accumulator -= step;
        ++steps;
    }
    return steps;
}

bool TimeState::LowRateDue() {
    if (lowRateElapsed + 1e-5 < lowRateInterval) return false;
    lowRateElapsed = 0.0;
    return true;
}

void TimeState::BeginFixedStep() {
    inFixedStep = true;
    fixedTime += fixedDeltaTime;
    fixedUnscaledTime += fixedDeltaTime;
}

}  // namespace engine
