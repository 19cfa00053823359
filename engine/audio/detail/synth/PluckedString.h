#pragma once
#include <cstddef>
#include <vector>

#include "engine/audio/detail/synth/Noise.h"

namespace engine::detail::synth {

/// A plucked string: a burst of noise circulating in a tuned, slowly damped delay line.
class PluckedString {
public:
    /// A string at `frequency` hertz; `brightness` (0..1) shapes the pluck, `sustain`
    /// (seconds) how long it rings.
    PluckedString(float rate, float frequency, float brightness, float sustain, Noise& noise);
    float Next();

private:
    std::vector<float> line;
    float delay;
    float feedback;
    size_t write = 0;
    float last = 0.0f;
};

}  // namespace engine::detail::synth
