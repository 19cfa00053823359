#pragma once

namespace engine::detail::synth {

/// A phase that turns at a given frequency and reads as a sine or a band-limited saw.
class Oscillator {
public:
    explicit Oscillator(float rate, float phase = 0.0f) : rate(rate), phase(phase) {}
    float Sine(float frequency);
    /// A saw wave with its corners softened so high notes do not alias.
    float Saw(float frequency);

private:
    float Advance(float frequency);
    float rate;
    float phase;
};

}  // namespace engine::detail::synth
