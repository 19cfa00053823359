#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/QueryLimits.h"

namespace engine {

SphereCollider::SphereCollider(float radius, const Vector3& center) : Collider(center), radius(radius) {}

void SphereCollider::SetRadius(float value) {
    if (!AcceptSize(value, "SphereCollider radius")) return;
    radius = value;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(const Vector3& scale) const {
    const float scaled = radius * std::max({scale.x, scale.y, scale.z});
    return std::make_unique<btSphereShape>(std::max(scaled, detail::MinShapeExtent));
}

}  // namespace engine
