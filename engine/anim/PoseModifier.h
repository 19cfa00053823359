#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

/// A behaviour that bends bones after the animators have posed them (aim constraints,
/// hit reactions). Each frame it first undoes last frame's bend on bones no animator
/// rewrote, then the animators run, then it bends the fresh pose; so a bend never
/// piles up on itself.
class PoseModifier : public Behaviour {
public:
    /// Undoes last frame's change where nothing else has moved the bone since.
    virtual void RestorePose() = 0;
    /// Changes the pose the animators left.
    virtual void ModifyPose(float deltaSeconds) = 0;
    /// Modifiers run in increasing order (aims before hit reactions).
    virtual int ModifierOrder() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
