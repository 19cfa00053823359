#pragma once
#include <cstdint>

#include "engine/core/Math.h"

namespace engine::detail {

/// Shape of a punch or shake: the offsets it passes through.
struct Oscillation {
    int segments = 2;
    float elasticity = 1.0f;
    float randomness = 90.0f;  // degrees a shake may turn away from its back-and-forth axis
    std::uint32_t seed = 0;
    Vector3 axis{1.0f, 0.0f, 0.0f};
    bool snapping = false;
    bool fadeOut = true;
};

}  // namespace engine::detail
