#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// A sphere collider; a non-uniform scale uses its largest axis.
class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, const Vector3& center = Vector3(0.0f));

    float Radius() const { return radius; }
    /// Sets the radius; a negative radius is refused.
    void SetRadius(float value);

private:
    std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) const override;

    float radius;
};

}  // namespace engine
