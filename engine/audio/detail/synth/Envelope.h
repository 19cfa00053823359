#pragma once
#include <algorithm>
#include <cmath>

namespace engine::detail::synth {

/// A linear rise over `attack` seconds, then an exponential fall with time constant `decay`.
inline float AttackDecay(float t, float attack, float decay) {
    if (t < 0.0f) return 0.0f;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

/// Rises over `attack`, falls to `sustain` over `decay`, holds until `length`, then
/// releases to 0 over `release`.
inline float Adsr(float t, float attack, float decay, float sustain, float length, float release) {
    if (t < 0.0f) return 0.0f;
    const float held = t < attack           ? t / attack
                       : t < attack + decay ? 1.0f - (1.0f - sustain) * (t - attack) / decay
                                            : sustain;
    if (t < length) return held;
    return std::max(0.0f, held * (1.0f - (t - length) / release));
}

/// A smooth bump centred on `centre` with spread `width` seconds.
inline float Bump(float t, float centre, float width) {
    const float x = (t - centre) / width;
    return std::exp(-x * x);
}

}  // namespace engine::detail::synth
