#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace engine::detail {

/// A change a pose modifier made to a bone's local rotation this frame, and the
/// rotation under it, so that it can be undone before the next frame's animation.
struct BoneBend {
    Handle<Transform> bone;
    Quaternion base = math::Identity();
    Quaternion written = math::Identity();
    bool active = false;

    /// Puts the bone back unless something else moved it since the bend.
    void Restore() {
        Transform* b = bone.Get();
        if (active && b && b->LocalRotation() == written) b->SetLocalRotation(base);
        active = false;
    }
    /// Sets the bone's local rotation, remembering the first rotation under this frame's bends.
    void Apply(Transform& target, const Quaternion& local) {
        if (!active || bone.Get() != &target) {
            bone = &target;
            base = target.LocalRotation();
            active = true;
        }
        target.SetLocalRotation(local);
        written = target.LocalRotation();  // as stored, so the check in Restore matches exactly
    }
};

}  // namespace engine::detail
