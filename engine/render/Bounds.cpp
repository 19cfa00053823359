#include "engine/render/Bounds.h"

#include <glm/common.hpp>

namespace engine {

Bounds Bounds::FromMinMax(const Vector3& min, const Vector3& max) {
    return {(min + max) * 0.5f, (max - min) * 0.5f};
}

void Bounds::Encapsulate(const Vector3& point) {
    *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point));
}

bool Bounds::Contains(const Vector3& point) const {
    const Vector3 offset = glm::abs(point - center);
    return offset.x <= extents.x && offset.y <= extents.y && offset.z <= extents.z;
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    // The extents of a rotated box are the absolute matrix applied to the old extents.
    const glm::mat3 linear(matrix);
    const glm::mat3 absolute(glm::abs(linear[0]), glm::abs(linear[1]), glm::abs(linear[2]));
    return {Vector3(matrix * Vector4(center, 1.0f)), absolute * extents};
}

}  // namespace engine
