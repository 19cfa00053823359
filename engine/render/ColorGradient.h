#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Colours along 0..1 (a particle's life), blended linearly between keys.
class ColorGradient {
public:
    /// A colour at a time in 0..1.
    struct Key {
        float time;
        Color color;
    };

    /// No keys: white all along.
    ColorGradient() = default;
    /// Keys in any order; times outside 0..1 are clamped.
    ColorGradient(std::vector<Key> keys);

    /// The colour at `t`; white when there are no keys.
    Color Evaluate(float t) const;
    /// True when it has no keys.
    bool Empty() const { return keys.empty(); }

private:
    std::vector<Key> keys;
};

}  // namespace engine
