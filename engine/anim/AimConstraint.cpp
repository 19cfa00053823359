#include "engine/anim/AimConstraint.h"

#include <algorithm>

#include "engine/anim/Rig.h"
#include "engine/core/Transform.h"

namespace engine {

void AimConstraint::OnEnable() {
    rig = GetGameObject().GetComponentInParent<Rig>();
    PoseModifier::OnEnable();
}

float AimConstraint::EffectiveWeight() const {
    const float rigWeight = rig ? rig->weight : 1.0f;
    return std::clamp(weight * rigWeight, 0.0f, 1.0f);
}

Quaternion AimConstraint::Turn() const {
    if (turnDegrees == 0.0f) return math::Identity();
    const Transform* space = turnSpace.Get();
    return math::AngleAxis(turnDegrees, space ? space->Rotation() * turnAxis : turnAxis);
}

void AimConstraint::ModifyPose(float /*deltaSeconds*/) {
    Transform* bone = constrainedObject ? constrainedObject.Get() : &GetTransform();
    const float w = EffectiveWeight();
    if (!bone || w <= 0.0f) return;
    const Quaternion animated = bone->Rotation();
    Quaternion aimed = animated;
    if (Transform* goal = target.Get()) {
        const Vector3 direction = goal->Position() - bone->Position();
        if (glm::dot(direction, direction) > 1e-10f) {
            aimed =
                math::LookRotation(direction, worldUp) * glm::inverse(math::LookRotation(aimAxis, upAxis));
        }
    }
    aimed = Turn() * aimed * math::Euler(offset);
    const Quaternion world = math::Slerp(animated, aimed, w);
    const Transform* parent = bone->Parent();
    const Quaternion local = parent ? glm::inverse(parent->Rotation()) * world : world;
    bend.Apply(*bone, glm::normalize(local));
}

}  // namespace engine
