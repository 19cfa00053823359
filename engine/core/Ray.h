#pragma once
#include "engine/core/Math.h"

namespace engine {

/// A half-line from an origin along a unit direction.
struct Ray {
    Ray() = default;
    /// A ray along `towards`, which is normalised (a zero vector gives a ray that hits nothing).
    Ray(const Vector3& from, const Vector3& towards)
        : origin(from),
          direction(glm::dot(towards, towards) > 0.0f ? glm::normalize(towards) : Vector3(0.0f)) {}

    /// The point `distance` units along the ray.
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }

    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};
};

}  // namespace engine
