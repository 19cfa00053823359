#pragma once

namespace engine::detail::synth {

/// A state-variable filter (trapezoidal form, stable while its cutoff sweeps): one
/// input gives the low-, band- and high-passed signal at once.
class Filter {
public:
    struct Output {
        float low;
        float band;
        float high;
    };

    explicit Filter(float rate) : rate(rate) {}
    /// Sets the cutoff in hertz and the resonance (0.5 is soft, 10 rings).
    void Tune(float cutoff, float q);
    Output Process(float input);

private:
    float rate;
    float k = 2.0f;
    float a1 = 0.0f, a2 = 0.0f, a3 = 0.0f;
    float ic1 = 0.0f, ic2 = 0.0f;
};

}  // namespace engine::detail::synth
