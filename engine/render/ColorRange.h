#pragma once
#include <random>

#include "engine/core/Math.h"

namespace engine {

/// A colour picked at random on the line between two colours.
struct ColorRange {
    /// The two ends of the line.
    Color min{1.0f};
    Color max{1.0f};

    ColorRange() = default;
    /// A constant.
    ColorRange(const Color& value) : min(value), max(value) {}
    /// Between two colours.
    ColorRange(const Color& min, const Color& max) : min(min), max(max) {}

    /// A value drawn with `generator` (any standard random engine).
    template <class Generator>
    Color Pick(Generator& generator) const {
        return min + (max - min) * std::uniform_real_distribution<float>(0.0f, 1.0f)(generator);
    }
};

}  // namespace engine
