/*
 * Fills a circular delay line with smoothed noise, then replays it with a slight loss on each
 * pass, which makes the pitch and the decay.
 */
#include "engine/audio/detail/synth/PluckedString.h"

#include <algorithm>
#include <cmath>

namespace engine::detail::synth {

// The feedback is chosen so that sustain * frequency passes bring the level to 0.001: 2 s at 440
// Hz takes 880 passes. Filling the line draws one noise value per whole sample of delay.
PluckedString::PluckedString(float rate, float frequency, float brightness, float sustain, Noise& noise)
    // The averaging in the loop adds half a sample of delay; take it off the tuning.
    : line(static_cast<size_t>(rate / frequency) + 4),
      delay(std::max(rate / frequency - 0.5f, 2.0f)),
      feedback(std::pow(0.001f, 1.0f / (sustain * frequency))) {
    float smooth = 0.0f;
    const float keep = 1.0f - std::clamp(brightness, 0.05f, 1.0f);
    for (size_t i = 0; i < static_cast<size_t>(delay); ++i) {
        smooth = smooth * keep + noise.Next() * (1.0f - keep);
        line[i] = smooth;
    }
    write = static_cast<size_t>(delay);
}

float PluckedString::Next() {
    const size_t size = line.size();
    // Adding the size keeps the read position positive before the unsigned cast.
    const float back = static_cast<float>(write) + static_cast<float>(size) - delay;
    const auto first = static_cast<size_t>(back);
    const float frac = back - std::floor(back);
    const float a = line[first % size];
    const float b = line[(first + 1) % size];
    const float out = a + (b - a) * frac;
    line[write] = feedback * 0.5f * (out + last);
    last = out;
    write = (write + 1) % size;
    return out;
}

}  // namespace engine::detail::synth
