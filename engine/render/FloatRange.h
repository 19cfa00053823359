#pragma once
#include <random>

namespace engine {

/// A value picked at random between two bounds (equal bounds give a constant).
struct FloatRange {
    /// The lowest and highest value.
    float min = 1.0f;
    float max = 1.0f;

    FloatRange() = default;
    /// A constant.
    FloatRange(float value) : min(value), max(value) {}
    /// Between two bounds.
    FloatRange(float min, float max) : min(min), max(max) {}

    /// A value drawn with `generator` (any standard random engine).
    template <class Generator>
    float Pick(Generator& generator) const {
        return min + (max - min) * std::uniform_real_distribution<float>(0.0f, 1.0f)(generator);
    }
};

}  // namespace engine
