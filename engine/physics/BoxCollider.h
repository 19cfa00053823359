#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// A box collider: `size` is the full edge lengths in the object's local space.
class BoxCollider final : public Collider {
public:
    explicit BoxCollider(const Vector3& size = Vector3(1.0f), const Vector3& center = Vector3(0.0f));

    const Vector3& Size() const { return size; }
    /// Sets the edge lengths; negative lengths are refused.
    void SetSize(const Vector3& value);

private:
    std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) const override;

    Vector3 size;
};

}  // namespace engine
