#pragma once
#include "engine/figures/detail/Pose.h"

namespace engine::figures::detail {

/// Key poses of the archer, in the bones' local spaces. Upper-body poses turn the
/// chest so the bow shoulder leads, and aim along the figure's forward (+Z).
struct ArcherPoses {
    static Pose Stand();
    static Pose Breathe();
    static Pose LookAround(float degrees);
    static Pose Aim();
    static Pose FullDraw();
    static Pose RaiseShield();
    static Pose ThrowAim();
    static Pose Kneel();
    static Pose Recoil();
    static Pose ArmsUp(float wave);
    static Pose Crouch();
    static Pose Tuck();
    static Pose Flail(float phase);
    static Pose Sit();
    /// The chest turn of the aiming poses, degrees about +Y.
    static constexpr float AimTwist = 70.0f;
};

}  // namespace engine::figures::detail
