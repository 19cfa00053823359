/*
 * Derives six inward-facing planes from a view-projection matrix and tests boxes and points
 * against them. A shape is rejected as soon as one plane has it wholly outside.
 */
#include "engine/render/Frustum.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace engine {

Frustum Frustum::FromMatrix(const Matrix4& viewProjection) {
    // Gribb and Hartmann: each plane is the fourth row plus or minus another row.
    const Matrix4 rows = glm::transpose(viewProjection);
    Frustum frustum;
    for (int axis = 0; axis < 3; ++axis) {
        frustum.planes[static_cast<size_t>(axis * 2)] = rows[3] + rows[axis];
        frustum.planes[static_cast<size_t>(axis * 2 + 1)] = rows[3] - rows[axis];
    }
    // Dividing all four components by the normal's length turns plane results into true distances.
    for (Vector4& plane : frustum.planes) plane /= glm::length(Vector3(plane));
    return frustum;
}

bool Frustum::Intersects(const Bounds& bounds) const {
    for (const Vector4& plane : planes) {
        const Vector3 normal(plane);
        // The box's half-size along the normal: normal (0.6, 0.8, 0) with extents (1, 2, 1)
        // reaches 2.2.
        const float reach = glm::dot(glm::abs(normal), bounds.extents);
        if (glm::dot(normal, bounds.center) + plane.w < -reach) return false;
    }
    return true;
}

bool Frustum::Contains(const Vector3& point) const {
    for (const Vector4& plane : planes) {
        if (glm::dot(Vector3(plane), point) + plane.w < 0.0f) return false;
    }
    return true;
}

}  // namespace engine
