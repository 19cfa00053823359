#pragma once
#include <cstdint>
#include <random>

#include "engine/core/Math.h"

namespace engine {

/// The game's one source of randomness; seed it for repeatable runs.
class Random {
public:
    /// Restarts the sequence from `seed`.
    static void InitState(std::uint32_t seed);
    /// An integer in [min, max); returns min when max <= min.
    static int Range(int min, int max);
    /// A float in [min, max], both ends included.
    static float Range(float min, float max);
    /// A float in [0, 1].
    static float Value();
    /// A point inside the unit circle.
    static Vector2 InsideUnitCircle();
    /// A point inside the unit sphere.
    static Vector3 InsideUnitSphere();
    /// A direction of length 1.
    static Vector3 OnUnitSphere();
    /// The generator itself, for standard distributions.
    static std::mt19937& Generator();
};

}  // namespace engine
