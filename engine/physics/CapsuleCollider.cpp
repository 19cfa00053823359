#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/QueryLimits.h"

namespace engine {

CapsuleCollider::CapsuleCollider(float radius, float height, Axis direction, const Vector3& center)
    : Collider(center), radius(radius), height(height), direction(direction) {}

void CapsuleCollider::SetRadius(float value) {
    if (!AcceptSize(value, "CapsuleCollider radius")) return;
    radius = value;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float value) {
    if (!AcceptSize(value, "CapsuleCollider height")) return;
    height = value;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(Axis value) {
    direction = value;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(const Vector3& scale) const {
    const int axis = static_cast<int>(direction);
    const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    const float r = std::max(radius * across, detail::MinShapeExtent);
    // Bullet's height is the straight part between the two half-spheres.
    const float straight = std::max(height * scale[axis] - 2.0f * r, 0.0f);
    switch (direction) {
        case Axis::X:
            return std::make_unique<btCapsuleShapeX>(r, straight);
        case Axis::Z:
            return std::make_unique<btCapsuleShapeZ>(r, straight);
        case Axis::Y:
            break;
    }
    return std::make_unique<btCapsuleShape>(r, straight);
}

}  // namespace engine
