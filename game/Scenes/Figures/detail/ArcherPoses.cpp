#include "game/Scenes/Figures/detail/ArcherPoses.h"

#include <cmath>

#include "engine/figures/ArmSolver.h"
#include "engine/figures/Humanoid.h"

namespace Scenes::Figures::detail {

using namespace engine;
using namespace engine::figures;

namespace {

constexpr float UpperArm = 0.28f;
constexpr float LowerArm = 0.25f;
constexpr Vector3 LeftShoulder{-0.25f, 0.25f, 0.0f};
constexpr Vector3 RightShoulder{0.25f, 0.25f, 0.0f};
constexpr float AimHeight = 0.33f;

// The figure's forward as seen from the turned chest.
Vector3 AimDirection() {
    const float a = -ArcherPoses::AimTwist * math::Deg2Rad;
    return {std::sin(a), 0.0f, std::cos(a)};
}

Vector3 BowHand() {
    return LeftShoulder + AimDirection() * 0.5f + Vector3(0.0f, AimHeight - LeftShoulder.y, 0.0f);
}

void Arm(Pose& pose, int side, const Vector3& target, const Vector3& elbowPole) {
    const ArmSolution s =
        SolveArm(side == 0 ? LeftShoulder : RightShoulder, UpperArm, LowerArm, target, elbowPole);
    pose.Turn(bones::UpperArm[side], s.upper).Turn(bones::LowerArm[side], s.lower);
}

Pose UpperBodyTwist() {
    Pose p;
    p.Turn(bones::Spine, Vector3(0.0f, 15.0f, 0.0f))
        .Turn(bones::Chest, Vector3(0.0f, ArcherPoses::AimTwist - 15.0f, 0.0f))
        .Turn(bones::Neck, Vector3(0.0f, -35.0f, 0.0f))
        .Turn(bones::Head, Vector3(0.0f, -ArcherPoses::AimTwist + 35.0f, 0.0f));
    // The bow hand holds the bow upright, facing the target.
    const ArmSolution left = SolveArm(LeftShoulder, UpperArm, LowerArm, BowHand(), {0.0f, -1.0f, 0.3f});
    const Quaternion bow = math::LookRotation(AimDirection(), math::Up);
    p.Turn(bones::UpperArm[0], left.upper)
        .Turn(bones::LowerArm[0], left.lower)
        .Turn(bones::Hand[0], glm::inverse(left.upper * left.lower) * bow);
    return p;
}

Pose Legs(float spread, float knee) {
    Pose p;
    for (int side = 0; side < 2; ++side) {
        const float s = side == 0 ? -1.0f : 1.0f;
        p.Turn(bones::UpperLeg[side], Vector3(-knee, 0.0f, s * spread))
            .Turn(bones::LowerLeg[side], Vector3(2.0f * knee, 0.0f, 0.0f))
            .Turn(bones::Foot[side], Vector3(-knee, 0.0f, -s * spread));
    }
    return p;
}

}  // namespace

Pose ArcherPoses::Stand() {
    Pose p = Legs(4.0f, 3.0f);
    p.Move(bones::Hips, {0.0f, HipHeight - 0.01f, 0.0f})
        .Turn(bones::Hips, Vector3(0.0f))
        .Turn(bones::Spine, Vector3(0.0f))
        .Turn(bones::Chest, Vector3(0.0f))
        .Turn(bones::Neck, Vector3(0.0f))
        .Turn(bones::Head, Vector3(0.0f));
    for (int side = 0; side < 2; ++side) {
        const float s = side == 0 ? -1.0f : 1.0f;
        p.Turn(bones::UpperArm[side], Vector3(0.0f, 0.0f, s * 9.0f))
            .Turn(bones::LowerArm[side], Vector3(-25.0f, 0.0f, 0.0f))
            .Turn(bones::Hand[side], Vector3(0.0f));
    }
    return p;
}

Pose ArcherPoses::Breathe() {
    Pose p = Stand();
    p.Move(bones::Hips, {0.0f, HipHeight - 0.025f, 0.0f})
        .Turn(bones::Spine, Vector3(-3.0f, 0.0f, 0.0f))
        .Turn(bones::Chest, Vector3(-2.0f, 0.0f, 0.0f))
        .Turn(bones::Head, Vector3(4.0f, 0.0f, 0.0f))
        .Turn(bones::UpperArm[0], Vector3(0.0f, 0.0f, -12.0f))
        .Turn(bones::UpperArm[1], Vector3(0.0f, 0.0f, 12.0f));
    return p;
}

Pose ArcherPoses::LookAround(float degrees) {
    Pose p = Stand();
    p.Turn(bones::Hips, Vector3(0.0f, 0.0f, degrees * 0.1f))
        .Turn(bones::Neck, Vector3(0.0f, degrees * 0.4f, 0.0f))
        .Turn(bones::Head, Vector3(-3.0f, degrees * 0.6f, 0.0f))
        .Turn(bones::Chest, Vector3(0.0f, degrees * 0.15f, 0.0f));
    return p;
}

Pose ArcherPoses::Aim() {
    Pose p = UpperBodyTwist();
    // The string hand reaches for the string at the bow.
    Arm(p, 1, BowHand() - AimDirection() * 0.1f, {0.9f, 0.1f, -0.4f});
    p.Turn(bones::Hand[1], Vector3(0.0f, 0.0f, 0.0f));
    return p;
}

Pose ArcherPoses::FullDraw() {
    Pose p;
    // Drawn to the cheek: the hand comes back along the arrow's line.
    Arm(p, 1, BowHand() - AimDirection() * 0.6f + Vector3(0.0f, 0.02f, 0.0f), {0.94f, 0.15f, -0.34f});
    p.Turn(bones::Hand[1], Vector3(0.0f, 0.0f, 0.0f));
    return p;
}

Pose ArcherPoses::RaiseShield() {
    Pose p;
    Arm(p, 0, {0.02f, 0.42f, 0.3f}, {-1.0f, -0.6f, 0.0f});
    p.Turn(bones::Spine, Vector3(8.0f, 0.0f, 0.0f)).Turn(bones::Head, Vector3(10.0f, 0.0f, 0.0f));
    return p;
}

Pose ArcherPoses::ThrowAim() {
    Pose p;
    p.Turn(bones::Spine, Vector3(-8.0f, 10.0f, 0.0f)).Turn(bones::Chest, Vector3(-6.0f, 30.0f, 0.0f));
    Arm(p, 1, {0.32f, 0.62f, -0.22f}, {0.3f, -0.2f, -1.0f});
    Arm(p, 0, {-0.55f, 0.35f, 0.35f}, {0.0f, -1.0f, 0.0f});
    p.Turn(bones::Head, Vector3(0.0f, -30.0f, 0.0f));
    return p;
}

Pose ArcherPoses::Kneel() {
    Pose p;
    p.Move(bones::Hips, {0.0f, 0.52f, 0.0f})
        .Turn(bones::UpperLeg[0], Vector3(-85.0f, 0.0f, -6.0f))
        .Turn(bones::LowerLeg[0], Vector3(85.0f, 0.0f, 0.0f))
        .Turn(bones::Foot[0], Vector3(0.0f))
        .Turn(bones::UpperLeg[1], Vector3(5.0f, 0.0f, 6.0f))
        .Turn(bones::LowerLeg[1], Vector3(88.0f, 0.0f, 0.0f))
        .Turn(bones::Foot[1], Vector3(30.0f, 0.0f, 0.0f));
    return p;
}

Pose ArcherPoses::Recoil() {
    Pose p;
    p.Turn(bones::Spine, Vector3(-16.0f, 0.0f, 4.0f))
        .Turn(bones::Chest, Vector3(-10.0f, -8.0f, 0.0f))
        .Turn(bones::Head, Vector3(-22.0f, 10.0f, 0.0f))
        .Turn(bones::UpperArm[0], Vector3(-20.0f, 0.0f, -35.0f))
        .Turn(bones::UpperArm[1], Vector3(-20.0f, 0.0f, 35.0f))
        .Turn(bones::LowerArm[0], Vector3(-40.0f, 0.0f, 0.0f))
        .Turn(bones::LowerArm[1], Vector3(-40.0f, 0.0f, 0.0f));
    return p;
}

Pose ArcherPoses::ArmsUp(float wave) {
    Pose p;
    p.Turn(bones::UpperArm[0], Vector3(0.0f, 0.0f, -155.0f - wave))
        .Turn(bones::UpperArm[1], Vector3(0.0f, 0.0f, 155.0f + wave))
        .Turn(bones::LowerArm[0], Vector3(0.0f, 0.0f, -15.0f + wave))
        .Turn(bones::LowerArm[1], Vector3(0.0f, 0.0f, 15.0f - wave))
        .Turn(bones::Head, Vector3(-15.0f, 0.0f, 0.0f))
        .Turn(bones::Spine, Vector3(-5.0f, 0.0f, 0.0f))
        .Turn(bones::Chest, Vector3(0.0f));
    return p;
}

Pose ArcherPoses::Crouch() {
    Pose p = Legs(6.0f, 42.0f);
    p.Move(bones::Hips, {0.0f, HipHeight - 0.17f, 0.0f}).Turn(bones::Spine, Vector3(22.0f, 0.0f, 0.0f));
    return p;
}

Pose ArcherPoses::Tuck() {
    Pose p = Legs(10.0f, 60.0f).With(ArmsUp(-30.0f));
    p.Move(bones::Hips, {0.0f, HipHeight + 0.05f, 0.0f});
    return p;
}

Pose ArcherPoses::Flail(float phase) {
    Pose p;
    const float s = std::sin(phase);
    p.Turn(bones::UpperLeg[0], Vector3(-25.0f * s - 10.0f, 0.0f, -8.0f))
        .Turn(bones::UpperLeg[1], Vector3(25.0f * s - 10.0f, 0.0f, 8.0f))
        .Turn(bones::LowerLeg[0], Vector3(35.0f + 20.0f * s, 0.0f, 0.0f))
        .Turn(bones::LowerLeg[1], Vector3(35.0f - 20.0f * s, 0.0f, 0.0f))
        .Turn(bones::UpperArm[0], Vector3(-20.0f, 0.0f, -70.0f - 25.0f * s))
        .Turn(bones::UpperArm[1], Vector3(-20.0f, 0.0f, 70.0f - 25.0f * s))
        .Turn(bones::LowerArm[0], Vector3(-30.0f, 0.0f, 0.0f))
        .Turn(bones::LowerArm[1], Vector3(-30.0f, 0.0f, 0.0f))
        .Turn(bones::Head, Vector3(-10.0f, 0.0f, 0.0f));
    return p;
}

Pose ArcherPoses::Sit() {
    Pose p;
    for (int side = 0; side < 2; ++side) {
        const float s = side == 0 ? -1.0f : 1.0f;
        p.Turn(bones::UpperLeg[side], Vector3(-55.0f, 0.0f, s * 32.0f))
            .Turn(bones::LowerLeg[side], Vector3(75.0f, 0.0f, -s * 12.0f))
            .Turn(bones::Foot[side], Vector3(-20.0f, 0.0f, 0.0f));
    }
    p.Move(bones::Hips, {0.0f, HipHeight, 0.0f});
    return p;
}

}  // namespace Scenes::Figures::detail
