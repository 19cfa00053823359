/*
 * Turns a running phase, counted in cycles, into sine or saw samples; each call moves it on by one
 * sample.
 */
#include "engine/audio/detail/synth/Oscillator.h"

#include <cmath>
#include <numbers>

namespace engine::detail::synth {

namespace {
// Polynomial band-limited step: takes the click out of the saw's jump.
float Blep(float t, float dt) {
    // Just after the jump the correction starts at -1, and just before it ends at +1, so both
    // sides of the saw meet at 0.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}
}  // namespace

float Oscillator::Advance(float frequency) {
    const float now = phase;
    phase += frequency / rate;
    // Keeps only the fraction: 0.95 + 0.1 wraps to 0.05.
    phase -= std::floor(phase);
    return now;
}

float Oscillator::Sine(float frequency) {
    return std::sin(2.0f * std::numbers::pi_v<float> * Advance(frequency));
}

float Oscillator::Saw(float frequency) {
    const float dt = frequency / rate;
    const float t = Advance(frequency);
    return 2.0f * t - 1.0f - Blep(t, dt);
}

}  // namespace engine::detail::synth
