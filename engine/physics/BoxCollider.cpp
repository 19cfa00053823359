#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/QueryLimits.h"

namespace engine {

BoxCollider::BoxCollider(const Vector3& size, const Vector3& center) : Collider(center), size(size) {}

void BoxCollider::SetSize(const Vector3& value) {
    if (!AcceptSize(std::min({value.x, value.y, value.z}), "BoxCollider size")) return;
    size = value;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(const Vector3& scale) const {
    const Vector3 half = glm::max(size * scale * 0.5f, Vector3(detail::MinShapeExtent));
    auto box = std::make_unique<btBoxShape>(detail::ToBullet(half));
    // Bullet rounds box corners by the margin; keep it small next to thin boxes such as arrows.
    const float thinnest = std::min({half.x, half.y, half.z});
    box->setMargin(std::min(box->getMargin(), 0.2f * thinnest));
    return box;
}

}  // namespace engine
