#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/testing/TestApp.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

using engine::Ease;
using engine::RotateMode;
namespace TransformTweens = engine::TransformTweens;
using engine::Vector3;

namespace {

class TransformTweensTest : public ::testing::Test {
protected:
    // Must stay first: members are initialised in this order, and the two references below create
    // their objects once the app exists.
    engine::TestApp app;
    engine::Transform& parent = engine::GameObject::Create("parent").GetTransform();
    engine::Transform& t = engine::GameObject::Create("moved").GetTransform();

    void SetUp() override {
        parent.SetPosition({10.0f, 0.0f, 0.0f});
        // With false the object keeps its local placement, so it starts at local 0 and world x =
        // 10.
        t.SetParent(&parent, false);
        engine::Tweens::SetDefaultEase(Ease::Linear);
    }
    // Rounds to whole frames, because a float division such as 0.2 / 0.02 may land just under 10.
    void Seconds(float s) { app.Step(engine::math::RoundToInt(s / app.frameSeconds)); }
};

void ExpectNear(const Vector3& a, const Vector3& b, const char* what) {
    EXPECT_LT(glm::length(a - b), 1e-3f) << what << ": (" << a.x << ", " << a.y << ", " << a.z << ")";
}

}  // namespace

TEST_F(TransformTweensTest, MovesInWorldAndLocalSpaceAndAlongOneAxis) {
    TransformTweens::Move(t, {12.0f, 4.0f, 0.0f}, 1.0f);
    Seconds(0.5f);
    ExpectNear(t.Position(), {11.0f, 2.0f, 0.0f}, "world halfway");
    Seconds(0.5f);
    // World x 12 less the parent's 10 is local 2.
    ExpectNear(t.LocalPosition(), {2.0f, 4.0f, 0.0f}, "world end in the parent's space");

    TransformTweens::LocalMove(t, {0.0f, 0.0f, 0.0f}, 0.4f);
    Seconds(0.4f);
    ExpectNear(t.Position(), {10.0f, 0.0f, 0.0f}, "local end");

    // Both tweens run on the same transform, so each must write its own axis and leave the other's
    // alone.
    TransformTweens::MoveY(t, 6.0f, 0.2f);
    TransformTweens::LocalMoveZ(t, -2.0f, 0.2f);
    Seconds(0.2f);
    ExpectNear(t.Position(), {10.0f, 6.0f, -2.0f}, "two axes tweened at once");
}

TEST_F(TransformTweensTest, RotationsGoTheShortWayOrThroughTheAngles) {
    TransformTweens::LocalRotate(t, {0.0f, 270.0f, 0.0f}, 1.0f);
    Seconds(0.5f);
    // From 0 the short way to 270 is -90; half of it is -45, read back as 315.
    EXPECT_NEAR(t.LocalEulerAngles().y, 315.0f, 1e-2f) << "the short way to 270 is back through 315";

    // Ends the half-finished rotation, which would otherwise go on writing over the next one. Kill
    // returns how many tweens it ended.
    EXPECT_EQ(engine::Tweens::Kill(t), 1);
    t.SetLocalRotation(engine::math::Identity());
    TransformTweens::LocalRotate(t, {0.0f, 720.0f, 0.0f}, 1.0f, RotateMode::FastBeyond360);
    Seconds(0.3f);
    // 30% of 720 degrees is 216, so the angles are followed without being cut to the shortest
    // turn.
    EXPECT_NEAR(t.LocalEulerAngles().y, 216.0f, 1e-2f);
    Seconds(0.2f);
    EXPECT_LT(engine::math::Angle(t.LocalRotation(), engine::math::Identity()), 0.1f) << "one full turn";
    Seconds(0.5f);
    EXPECT_LT(engine::math::Angle(t.LocalRotation(), engine::math::Identity()), 0.1f) << "two full turns";

    const engine::Quaternion target = engine::math::Euler({30.0f, 0.0f, 0.0f});
    TransformTweens::RotateQuaternion(t, target, 0.2f);
    Seconds(0.2f);
    EXPECT_LT(engine::math::Angle(t.Rotation(), target), 0.1f);
}

TEST_F(TransformTweensTest, LookAtTurnsTowardsThePoint) {
    t.SetPosition({0.0f, 0.0f, 0.0f});
    TransformTweens::LookAt(t, {5.0f, 0.0f, 0.0f}, 1.0f);
    Seconds(0.5f);
    // Turning from forward along z to face x is 90 degrees about y, so half the time gives 45.
    EXPECT_NEAR(t.EulerAngles().y, 45.0f, 1e-2f);
    Seconds(0.5f);
    ExpectNear(t.Forward(), {1.0f, 0.0f, 0.0f}, "facing the point");
}

TEST_F(TransformTweensTest, ScalesUniformlyOrByVector) {
    TransformTweens::Scale(t, 3.0f, 0.4f);
    Seconds(0.2f);
    // From the default scale of 1 to 3, halfway is 2.
    ExpectNear(t.LocalScale(), Vector3(2.0f), "uniform halfway");
    Seconds(0.2f);
    TransformTweens::Scale(t, {1.0f, 2.0f, 3.0f}, 0.2f).SetEase(Ease::OutQuad);
    Seconds(0.2f);
    ExpectNear(t.LocalScale(), {1.0f, 2.0f, 3.0f}, "vector");
}

TEST_F(TransformTweensTest, PathsPassThroughTheirPointsAndEndOnTheLast) {
    const Vector3 points[] = {{0.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 0.0f}, {2.0f, 0.0f, 0.0f}};
    TransformTweens::Path(t, points, 1.0f, engine::PathType::Linear);
    Seconds(0.2f);
    // Two segments share 1 s, so 0.2 s is 0.4 of the first. The path begins at its first point,
    // not at the object's place at x = 10.
    ExpectNear(t.Position(), {0.4f, 0.8f, 0.0f}, "linear, 40% along the first segment");
    Seconds(0.8f);
    ExpectNear(t.Position(), points[2], "linear end");

    TransformTweens::Path(t, points, 1.0f);
    Seconds(0.5f);
    ExpectNear(t.Position(), points[1], "the smooth path meets the middle point halfway");
    Seconds(0.2f);
    // At 0.7 s the second segment is 0.4 done, where a straight line from 2 down to 0 gives 1.2.
    EXPECT_GT(t.Position().y, 1.3f) << "and bends through it: a straight line would be at 1.2";
    Seconds(0.3f);
    ExpectNear(t.Position(), points[2], "smooth end");
}
