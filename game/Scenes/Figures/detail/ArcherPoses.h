#pragma once
#include "engine/figures/Pose.h"

namespace Scenes::Figures::detail {

/// Key poses of the archer, in the bones' local spaces. Upper-body poses turn the
/// chest so the bow shoulder leads, and aim along the figure's forward (+Z).
struct ArcherPoses {
    static engine::figures::Pose Stand();
    static engine::figures::Pose Breathe();
    static engine::figures::Pose LookAround(float degrees);
    static engine::figures::Pose Aim();
    static engine::figures::Pose FullDraw();
    static engine::figures::Pose RaiseShield();
    static engine::figures::Pose ThrowAim();
    static engine::figures::Pose Kneel();
    static engine::figures::Pose Recoil();
    static engine::figures::Pose ArmsUp(float wave);
    static engine::figures::Pose Crouch();
    static engine::figures::Pose Tuck();
    static engine::figures::Pose Flail(float phase);
    static engine::figures::Pose Sit();
    /// The chest turn of the aiming poses, degrees about +Y.
    static constexpr float AimTwist = 70.0f;
};

}  // namespace Scenes::Figures::detail
