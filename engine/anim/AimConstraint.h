#pragma once
#include "engine/anim/PoseModifier.h"
#include "engine/anim/detail/BoneBend.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class Rig;
class Transform;

/// Turns a bone, after animation, so that its aim axis points at a target, then by an
/// offset; blended over the animated pose by its weight times that of the nearest Rig
/// among its object and parents. Without a target the animated direction is kept and
/// only the offset applies (an aim angle driven from code).
class AimConstraint : public PoseModifier {
public:
    /// The bone turned; this object's own transform when empty.
    Handle<Transform> constrainedObject;
    /// What the bone aims at.
    Handle<Transform> target;
    /// The bone's local axis that points at the target, and the one kept nearest to `worldUp`.
    Vector3 aimAxis = math::Forward;
    Vector3 upAxis = math::Up;
    Vector3 worldUp = math::Up;
    /// Extra turn after aiming, Euler angles in degrees in the bone's own space.
    Vector3 offset{0.0f};
    /// A further turn of `turnDegrees` about `turnAxis`, a direction in the space of `turnSpace`
    /// (the world when empty): lets a limb carry on a turn another bone was limited in.
    Handle<Transform> turnSpace;
    Vector3 turnAxis = math::Right;
    float turnDegrees = 0.0f;
    /// 0..1.
    float weight = 1.0f;

    /// The weight applied this frame (own weight times the rig's).
    float EffectiveWeight() const;

    void RestorePose() override { bend.Restore(); }
    void ModifyPose(float deltaSeconds) override;
    int ModifierOrder() const override { return 0; }

protected:
    void OnEnable() override;

private:
    Quaternion Turn() const;

    Handle<Rig> rig;
    detail::BoneBend bend;
};

}  // namespace engine
