#pragma once
#include <cstdint>

namespace engine::detail::synth {

/// Seeded white noise (xorshift): the same seed always gives the same sound on every platform.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state(seed ? seed : 0x9e3779b9u) {}
    /// The next value in [-1, 1).
    float Next() { return static_cast<float>(NextBits() >> 8) * (2.0f / 16777216.0f) - 1.0f; }
    /// The next value in [0, 1).
    float Unit() { return static_cast<float>(NextBits() >> 8) * (1.0f / 16777216.0f); }
    /// A value in [low, high).
    float Range(float low, float high) { return low + (high - low) * Unit(); }

private:
    std::uint32_t NextBits() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    std::uint32_t state;
};

}  // namespace engine::detail::synth
