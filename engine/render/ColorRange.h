#pragma once
#include <random>

#include "engine/core/Math.h"

namespace engine {

/// A colour picked at random on the line between two colours.
struct ColorRange {
    Color min{1.0f};
    Color max{1.0f};

    ColorRange() = default;
    /// A constant.
    ColorRange(const Color& value) : min(value), max(value) {}
    ColorRange(const Color& min, const Color& max) : min(min), max(max) {}

    template <class Generator>
    Color Pick(Generator& generator) const {
        return min + (max - min) * std::uniform_real_distribution<float>(0.0f, 1.0f)(generator);
    }
};

}  // namespace engine
