#include <gtest/gtest.h>

#include "engine/anim/AimConstraint.h"
#include "engine/anim/Animator.h"
#include "engine/anim/HitReaction.h"
#include "engine/anim/Rig.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestApp.h"
#include "tests/engine/anim/AnimTestRig.h"

using animtest::PitchOf;
using engine::Vector3;

namespace {

class ProceduralPoseTest : public ::testing::Test {
protected:
    ProceduralPoseTest() : figure(animtest::MakeFigure()) {}

    // The spine sways about X between 0° and 20° every second.
    static std::shared_ptr<engine::AnimatorController> SwayController() {
        auto clip = std::make_shared<engine::AnimationClip>("sway", 1.0f, true);
        clip->Track("Spine")
            .Rotation(0.0f, Vector3(0.0f))
            .Rotation(0.5f, Vector3(20.0f, 0, 0))
            .Rotation(1.0f, Vector3(0.0f));
        auto c = std::make_shared<engine::AnimatorController>("Sway");
        c->AddState(c->AddLayer("Base"), "Sway", clip);
        return c;
    }
    // Static and given its figure, so a test can sway a second figure in step with the fixture's
    // own.
    static void Sway(animtest::Figure& f) {
        f.root->AddComponent<engine::Animator>().SetController(SwayController());
    }

    engine::TestApp app;
    animtest::Figure figure;
};

// Both vectors must have a length above zero. The clamp matters because rounding can push the dot
// product of two unit vectors slightly past 1, where acos returns NaN.
float AngleBetween(const Vector3& a, const Vector3& b) {
    return std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)) *
           engine::math::Rad2Deg;
}

// The arm starts upright, 90° away from the goal. The two weights multiply, so 0.5 on either one
// closes half the gap and leaves 45°.
TEST_F(ProceduralPoseTest, AimConstraintTurnsTheBoneTowardsItsTargetByTheRigWeight) {
    engine::GameObject& goal = engine::GameObject::Create("Goal");
    goal.GetTransform().SetPosition({0.0f, 3.0f, 5.0f});  // straight ahead of the arm
    auto& rig = figure.root->AddComponent<engine::Rig>();
    auto& aim = figure.arm->GetGameObject().AddComponent<engine::AimConstraint>();
    aim.target = &goal.GetTransform();
    aim.aimAxis = engine::math::Up;  // the arm points along its local up
    aim.upAxis = engine::math::Forward;
    aim.worldUp = {0.0f, -1.0f, 0.0f};  // its forward ends up pointing down
    const Vector3 toGoal = Vector3(0.0f, 0.0f, 5.0f);

    struct Case {
        float rigWeight;
        float ownWeight;
        float angleFromGoal;  // between the arm's axis and the direction to the goal
    };
    for (const Case& k : {Case{1.0f, 1.0f, 0.0f}, Case{0.5f, 1.0f, 45.0f}, Case{1.0f, 0.5f, 45.0f},
                          Case{0.0f, 1.0f, 90.0f}}) {
        rig.weight = k.rigWeight;
        aim.weight = k.ownWeight;
        // This test adds no Animator, so no clip resets the arm between frames. A half turn
        // applied to its own result would leave 45°, then 22.5°, then 11.25°. The last row also
        // needs the arm to return to 90° after the earlier turns.
        app.Step(3);  // repeated frames must not pile the turn up
        EXPECT_NEAR(AngleBetween(figure.arm->Up(), toGoal), k.angleFromGoal, 0.5f)
            << "rig " << k.rigWeight << ", constraint " << k.ownWeight;
    }
}

// With no target the constraint just adds its offset to the animated rotation. The sway peaks at
// 20° after half a second, giving -10°, and is back at 0° after a full one, giving -30°.
TEST_F(ProceduralPoseTest, AimOffsetWithoutTargetTurnsTheAnimatedPoseOnce) {
    Sway(figure);
    auto& aim = figure.spine->GetGameObject().AddComponent<engine::AimConstraint>();
    aim.offset = {-30.0f, 0.0f, 0.0f};
    app.StepSeconds(0.5f);
    EXPECT_NEAR(PitchOf(*figure.spine), 20.0f - 30.0f, 0.5f) << "the offset is laid over the clip";
    app.StepSeconds(0.5f);
    EXPECT_NEAR(PitchOf(*figure.spine), -30.0f, 0.5f) << "and follows it without piling up";
    aim.SetEnabled(false);
    app.Step();
    // One 0.02 s frame into the next pass, the clip alone gives 20 * 0.02 / 0.5 = 0.8°.
    EXPECT_NEAR(PitchOf(*figure.spine), 0.8f, 0.5f) << "switched off, the clip alone shows";
}

TEST_F(ProceduralPoseTest, ATurnAboutAnotherBonesAxisIsLaidOverThePoseOnceByTheWeight) {
    figure.spine->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});  // the spine's side axis now points along -Z
    auto& aim = figure.arm->GetGameObject().AddComponent<engine::AimConstraint>();
    aim.turnSpace = figure.spine;
    aim.turnDegrees = 40.0f;
    for (const float weight : {1.0f, 0.5f}) {
        SCOPED_TRACE(weight);
        aim.weight = weight;
        app.Step(3);  // repeated frames must not pile the turn up
        const Vector3 expected =
            engine::math::AngleAxis(40.0f * weight, figure.spine->Rotation() * engine::math::Right) *
            engine::math::Up;
        EXPECT_NEAR(AngleBetween(figure.arm->Up(), expected), 0.0f, 0.5f);
        EXPECT_NEAR(AngleBetween(figure.arm->Up(), engine::math::Up), 40.0f * weight, 0.5f);
    }
}

TEST_F(ProceduralPoseTest, HitReactionFlinchesNearbyBonesAndSettlesWithinHalfASecond) {
    Sway(figure);
    auto& reaction = figure.root->AddComponent<engine::HitReaction>();
    // A reference figure without the reaction shows what the clip alone poses.
    animtest::Figure plain = animtest::MakeFigure();
    Sway(plain);
    // Both figures are stepped together from the start, so their clips stay in phase and
    // differences between them come from the reaction.
    app.Step(2);

    // The blow lands 0.5 above the arm's origin and pushes along +z. The cross product (0, 0.5, 0)
    // x (0, 0, 3) = (1.5, 0, 0) is a turn about +x, which tips the arm's up axis towards +z.
    reaction.Hit(*figure.arm, Vector3(0.0f, 0.0f, 3.0f), figure.arm->Position() + Vector3(0.0f, 0.5f, 0.0f));
    app.Step(3);
    EXPECT_FALSE(reaction.IsSettled());
    // Local rotations are compared, so each value is that bone's own bend without what it inherits
    // from its parents.
    const float armBend = engine::math::Angle(figure.arm->LocalRotation(), plain.arm->LocalRotation());
    const float spineBend = engine::math::Angle(figure.spine->LocalRotation(), plain.spine->LocalRotation());
    const float hipsBend = engine::math::Angle(figure.hips->LocalRotation(), plain.hips->LocalRotation());
    EXPECT_GT(armBend, 10.0f) << "the struck bone flinches";
    EXPECT_GT(spineBend, 3.0f) << "its parent flinches less";
    EXPECT_LT(spineBend, armBend);
    EXPECT_GT(hipsBend, 1.0f);
    EXPECT_LT(hipsBend, spineBend);
    EXPECT_GT(figure.arm->Up().z, 0.1f) << "bent the way the blow pushes";

    app.StepSeconds(0.5f);
    EXPECT_TRUE(reaction.IsSettled());
    // The clip has a track for the spine alone. Nothing rewrites hips and arm each frame, so the
    // reaction must take its own bend off them completely.
    for (auto [bent, clean] :
         {std::pair{figure.hips, plain.hips}, {figure.spine, plain.spine}, {figure.arm, plain.arm}}) {
        EXPECT_LT(engine::math::Angle(bent->LocalRotation(), clean->LocalRotation()), 0.01f)
            << bent->Name() << " is back on the animation, with no drift on bones no clip animates";
    }
}

TEST_F(ProceduralPoseTest, HitReactionIgnoresBonesOfOtherFigures) {
    engine::LogCapture log;  // misuses on purpose
    auto& reaction = figure.root->AddComponent<engine::HitReaction>();
    engine::GameObject& stranger = engine::GameObject::Create("Stranger");
    reaction.Hit(stranger.GetTransform(), Vector3(0.0f, 0.0f, 5.0f), Vector3(0.0f));
    EXPECT_TRUE(reaction.IsSettled());
    EXPECT_TRUE(log.MisuseReported("HitReaction"));
}

}  // namespace
