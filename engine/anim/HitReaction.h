#pragma once
#include <array>

#include "engine/anim/PoseModifier.h"
#include "engine/anim/detail/BoneBend.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class Transform;

/// A procedural flinch laid over the animated pose: a force at a point on a bone bends
/// that bone and a few of its parents away from the blow, quickly, and they ease back
/// to the animated pose within `duration`. Several hits add up.
class HitReaction : public PoseModifier {
public:
    /// Reacts to a blow of `force` (world space) striking `bone` at the world `point`.
    /// `bone` must be this object's transform or below it.
    void Hit(Transform& bone, const Vector3& force, const Vector3& point);
    /// True when no flinch is running.
    bool IsSettled() const;

    /// Seconds from the blow until the bones are back on the animation.
    float duration = 0.5f;
    /// Bend of the struck bone per unit of force, in degrees.
    float degreesPerForce = 15.0f;
    /// Largest bend of one blow, in degrees.
    float maxDegrees = 40.0f;
    /// How many parents above the struck bone bend too.
    int reach = 2;
    /// Share of the bend passed on to each parent in turn.
    float falloff = 0.5f;

    void RestorePose() override;
    void ModifyPose(float deltaSeconds) override;
    int ModifierOrder() const override { return 10; }

protected:
    void OnDisable() override;

private:
    struct Flinch {
        Handle<Transform> bone;
        Vector3 axis{1.0f, 0.0f, 0.0f};  // in the parent's space, so it turns with the body
        float degrees = 0.0f;
        float age = 0.0f;
        bool live = false;
    };
    static constexpr size_t MaxFlinches = 24;

    void Add(Transform& bone, const Vector3& force, const Vector3& point, float degrees);
    detail::BoneBend& BendFor(Transform& bone);
    float Envelope(float age) const;

    std::array<Flinch, MaxFlinches> flinches{};
    std::array<detail::BoneBend, MaxFlinches> bends{};
};

}  // namespace engine
