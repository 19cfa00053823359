#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// A capsule collider: a cylinder with half-sphere ends along one local axis. `height` is
/// the full length including both ends (never less than the diameter).
class CapsuleCollider final : public Collider {
public:
    /// The local axis the capsule lies along.
    enum class Axis { X, Y, Z };

    explicit CapsuleCollider(float radius = 0.5f, float height = 2.0f, Axis direction = Axis::Y,
                             const Vector3& center = Vector3(0.0f));

    float Radius() const { return radius; }
    /// Sets the radius; a negative radius is refused.
    void SetRadius(float value);
    float Height() const { return height; }
    /// Sets the full length; a negative length is refused.
    void SetHeight(float value);
    Axis Direction() const { return direction; }
    void SetDirection(Axis value);

private:
    std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) const override;

    float radius;
    float height;
    Axis direction;
};

}  // namespace engine
