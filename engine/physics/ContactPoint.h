#pragma once
#include "engine/core/Math.h"

namespace engine {

/// One point where two colliders touch.
struct ContactPoint {
    /// World position, midway between the two surfaces.
    Vector3 point{0.0f};
    /// Unit normal pointing from the other collider towards the receiving one.
    Vector3 normal{0.0f};
    /// Gap between the surfaces; negative while they overlap.
    float separation = 0.0f;
};

}  // namespace engine
