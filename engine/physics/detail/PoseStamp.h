#pragma once
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine::detail {

/// How a transform stood when its pose was last exchanged with Bullet, so that a per-step
/// check can tell cheaply whether game code has moved it since. Root transforms are compared
/// by their local values, which needs no matrix; others by their world matrix.
class PoseStamp {
public:
    void Take(const Transform& transform) {
        parent = transform.Parent();
        taken = true;
        if (parent) {
            world = transform.LocalToWorldMatrix();
            return;
        }
        position = transform.LocalPosition();
        rotation = transform.LocalRotation();
        scale = transform.LocalScale();
    }

    bool Moved(const Transform& transform) const {
        if (!taken || transform.Parent() != parent) return true;
        if (parent) return transform.LocalToWorldMatrix() != world;
        return transform.LocalPosition() != position || transform.LocalRotation() != rotation ||
               transform.LocalScale() != scale;
    }

    /// Forgets the stamp, so that the next check reports a move.
    void Clear() { taken = false; }

private:
    const Transform* parent = nullptr;
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 scale{1.0f};
    Matrix4 world{1.0f};
    bool taken = false;
};

}  // namespace engine::detail
