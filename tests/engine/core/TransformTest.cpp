#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestApp.h"

using engine::GameObject;
using engine::Vector3;
namespace math = engine::math;

namespace {

// The tolerance applies to each component on its own and leaves room for float error in the
// rotations.
void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// gtest constructs a new fixture for each test, so app exists before the test body creates its
// first object.
class TransformTest : public ::testing::Test {
protected:
    engine::TestApp app;
};

}  // namespace

TEST_F(TransformTest, EulerAnglesAreLeftHandedAndAppliedZThenXThenY) {
    struct Case {
        Vector3 euler;
        Vector3 forward;
        Vector3 up;
    };
    // The last row fixes the order: pitching by 90 takes up to +Z, then yawing by 90 takes +Z to
    // +X. Forward already lies along -Y, the yaw axis, and stays there.
    const Case cases[] = {
        {{0, 90, 0}, {1, 0, 0}, {0, 1, 0}},    // yaw right turns forward to +X
        {{90, 0, 0}, {0, -1, 0}, {0, 0, 1}},   // pitch down turns forward to -Y
        {{0, 0, 90}, {0, 0, 1}, {-1, 0, 0}},   // roll turns up to -X
        {{90, 90, 0}, {0, -1, 0}, {1, 0, 0}},  // pitch first, then yaw about the world Y
    };
    for (const Case& c : cases) {
        const engine::Quaternion q = math::Euler(c.euler);
        ExpectNear(q * math::Forward, c.forward, "forward");
        ExpectNear(q * math::Up, c.up, "up");
    }
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
    const Vector3 angles[] = {{10, 20, 30}, {350, 5, 270}, {0, 180, 0}, {45, 0, 315}, {80, 200, 10}};
    for (const Vector3& a : angles) {
        // Rotations are compared instead of angles because different triples can describe the same
        // rotation.
        const Vector3 back = math::EulerAngles(math::Euler(a));
        EXPECT_LT(math::Angle(math::Euler(back), math::Euler(a)), 0.01f) << a.x << " " << a.y << " " << a.z;
    }
}

TEST_F(TransformTest, ReparentingKeepsWorldPlacementOrLocalValues) {
    GameObject& parent = GameObject::Create("parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetEulerAngles({0, 90, 0});
    parent.GetTransform().SetLocalScale(Vector3(2.0f));
    GameObject& child = GameObject::Create("child");
    child.GetTransform().SetPosition({10, 0, 4});

    child.GetTransform().SetParent(&parent.GetTransform(), true);
    ExpectNear(child.GetTransform().Position(), {10, 0, 4}, "world position kept");
    ExpectNear(child.GetTransform().LocalPosition(), {-2, 0, 0},
               "local position under a turned, scaled parent");
    ExpectNear(child.GetTransform().LossyScale(), Vector3(1.0f), "world scale kept");

    child.GetTransform().SetParent(nullptr, false);
    ExpectNear(child.GetTransform().Position(), {-2, 0, 0}, "local values kept become world values");
}

TEST_F(TransformTest, MovingAParentMovesChildrenAndConversionsInvert) {
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child");
    child.GetTransform().SetParent(&parent.GetTransform());
    child.GetTransform().SetLocalPosition({0, 0, 1});
    parent.GetTransform().SetPosition({0, 5, 0});
    parent.GetTransform().SetEulerAngles({0, 90, 0});
    ExpectNear(child.GetTransform().Position(), {1, 5, 0}, "child follows");
    ExpectNear(child.GetTransform().Forward(), {1, 0, 0}, "child turns");

    const Vector3 p{3, -2, 7};
    ExpectNear(parent.GetTransform().InverseTransformPoint(parent.GetTransform().TransformPoint(p)), p,
               "point");
    ExpectNear(parent.GetTransform().TransformDirection({0, 0, 1}), {1, 0, 0}, "direction");
}

TEST_F(TransformTest, WorldMatrixIsTheProductOfEachLevelsTranslateRotateScale) {
    struct Level {
        Vector3 position, euler, scale;
    };
    const Level levels[] = {{{4, -1, 2}, {10, 35, -20}, {2, 1, 0.5f}},
                            {{0, 3, -1}, {-40, 5, 70}, {1, 3, 1}},
                            {{1, 1, 1}, {0, -90, 15}, {-1, 0.5f, 2}}};
    engine::Matrix4 expected(1.0f);
    engine::Transform* parent = nullptr;
    for (const Level& level : levels) {
        engine::Transform& t = GameObject::Create("level").GetTransform();
        t.SetParent(parent, false);
        t.SetLocalPosition(level.position);
        t.SetLocalEulerAngles(level.euler);
        t.SetLocalScale(level.scale);
        expected = expected * glm::translate(engine::Matrix4(1.0f), level.position) *
                   glm::mat4_cast(t.LocalRotation()) * glm::scale(engine::Matrix4(1.0f), level.scale);
        parent = &t;
    }
    const engine::Matrix4& actual = parent->LocalToWorldMatrix();
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r)
            EXPECT_NEAR(actual[c][r], expected[c][r], 1e-4f) << "column " << c << " row " << r;
    }
    ExpectNear(parent->Position(), Vector3(expected[3]), "position is the last column");

    engine::Transform& top = parent->Root();
    ExpectNear(parent->LossyScale(), Vector3(2.0f, 1.5f, 1.0f) * Vector3(-1.0f, 1.0f, 1.0f),
               "scales multiply");
    top.SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
    ExpectNear(parent->LossyScale(), Vector3(-2.0f, 1.5f, 1.0f), "turning a parent keeps the scale");
    top.SetLocalScale(Vector3(1.0f));
    ExpectNear(parent->LossyScale(), Vector3(-1.0f, 1.5f, 2.0f), "rescaling the top reaches the leaf");
    parent->SetParent(nullptr, false);
    ExpectNear(parent->LossyScale(), Vector3(-1.0f, 0.5f, 2.0f), "a leaf on its own has its own scale");
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTarget) {
    GameObject& eye = GameObject::Create("eye");
    eye.GetTransform().SetPosition({1, 1, 1});
    eye.GetTransform().LookAt({1, 1, 11});
    ExpectNear(eye.GetTransform().Forward(), {0, 0, 1}, "ahead");
    eye.GetTransform().LookAt({-9, 1, 1});
    ExpectNear(eye.GetTransform().Forward(), {-1, 0, 0}, "left");
    // Both targets are level with the eye, so turning towards them needs no pitch or roll.
    ExpectNear(eye.GetTransform().Up(), {0, 1, 0}, "up kept");
}

TEST_F(TransformTest, ParentingUnderOwnDescendantIsRefused) {
    engine::LogCapture log;  // misuses on purpose
    GameObject& a = GameObject::Create("a");
    GameObject& b = GameObject::Create("b");
    b.GetTransform().SetParent(&a.GetTransform());
    a.GetTransform().SetParent(&b.GetTransform());
    EXPECT_EQ(a.GetTransform().Parent(), nullptr);
    EXPECT_EQ(b.GetTransform().Parent(), &a.GetTransform());
    EXPECT_TRUE(log.MisuseReported("Transform"));
}
