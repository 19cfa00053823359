#pragma once
#include <array>

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"

namespace engine {

/// The six planes around what a camera (or a shadow map) sees, for culling.
class Frustum {
public:
    /// The frustum of a view-projection matrix (clip space -1..1 on all axes).
    static Frustum FromMatrix(const Matrix4& viewProjection);
    /// False only when the box is certainly outside.
    bool Intersects(const Bounds& bounds) const;
    /// True when the point is inside or on every plane.
    bool Contains(const Vector3& point) const;

private:
    // Each plane as (normal, distance) with the inside where dot(normal, p) + distance >= 0.
    std::array<Vector4, 6> planes{};
};

}  // namespace engine
