/*
 * Splits a signal into low, band and high parts, using two state values that Process updates per
 * sample and Tune leaves alone, so retuning mid-note is smooth.
 */
#include "engine/audio/detail/synth/Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::detail::synth {

void Filter::Tune(float cutoff, float q) {
    // The clamp stays below half the rate, where the tangent blows up.
    const float g = std::tan(std::numbers::pi_v<float> * std::clamp(cutoff, 10.0f, rate * 0.45f) / rate);
    k = 1.0f / std::max(q, 0.1f);
    a1 = 1.0f / (1.0f + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
}

Filter::Output Filter::Process(float input) {
    const float v3 = input - ic2;
    const float v1 = a1 * ic1 + a2 * v3;
    const float v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2.0f * v1 - ic1;
    ic2 = 2.0f * v2 - ic2;
    return {v2, v1, input - k * v1 - v2};
}

}  // namespace engine::detail::synth
