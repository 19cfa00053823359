#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/BallJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/TestApp.h"
#include "tests/engine/physics/PhysicsScene.h"

using engine::BallJoint;
using engine::GameObject;
using engine::Rigidbody;
using engine::Vector3;
using physicstest::Ball;

namespace {

/// A kinematic anchor at `at` and a ball 2 m to its side hanging from it.
struct Pendulum {
    explicit Pendulum(const Vector3& at) : pivot(at) {
        anchor.GetTransform().SetPosition(at);
        anchor.AddComponent<Rigidbody>().SetIsKinematic(true);
        joint.Connect(*anchor.GetComponent<Rigidbody>(), at);
    }
    float Length() const {
        return glm::length(ball.GetTransform().Position() - anchor.GetTransform().Position());
    }

    Vector3 pivot;
    GameObject& anchor = GameObject::Create("anchor");
    GameObject& ball = Ball("ball", pivot + Vector3(2.0f, 0.0f, 0.0f));
    BallJoint& joint = ball.AddComponent<BallJoint>();
};

class BallJointTest : public ::testing::Test {
protected:
    engine::TestApp app;
};

}  // namespace

TEST_F(BallJointTest, ABallSwingsOnItsJointAtAFixedLength) {
    Pendulum pendulum(Vector3(0.0f, 10.0f, 0.0f));
    float lowest = 10.0f;
    float worst = 0.0f;
    for (int step = 0; step < 100; ++step) {
        app.Step();
        lowest = std::min(lowest, pendulum.ball.GetTransform().Position().y);
        worst = std::max(worst, std::abs(pendulum.Length() - 2.0f));
    }
    EXPECT_LT(lowest, 8.3f) << "swung down under the pivot";
    EXPECT_LT(worst, 0.05f);
    EXPECT_LT(glm::length(pendulum.joint.WorldAnchor() - pendulum.joint.ConnectedWorldAnchor()), 0.05f);
}

TEST_F(BallJointTest, AJointBetweenKinematicBodiesRestsUntilOneTurnsDynamic) {
    Pendulum pendulum(Vector3(0.0f, 10.0f, 0.0f));
    auto& ball = *pendulum.ball.GetComponent<Rigidbody>();
    ball.SetIsKinematic(true);
    app.Step();
    pendulum.anchor.GetTransform().SetPosition(Vector3(0.0f, 12.0f, 0.0f));
    app.Step(10);
    EXPECT_EQ(pendulum.ball.GetTransform().Position(), Vector3(2.0f, 10.0f, 0.0f))
        << "kinematic: left where it was put";

    ball.SetIsKinematic(false);
    app.Step(100);
    EXPECT_NEAR(pendulum.Length(), 2.0f, 0.05f) << "caught by the joint at the anchor's new place";
}

TEST_F(BallJointTest, ABallFallsFreeWhenWhatHeldItGoes) {
    for (const bool destroyJoint : {false, true}) {
        Pendulum pendulum(Vector3(0.0f, 10.0f, 0.0f));
        app.Step(10);
        if (destroyJoint) {
            engine::Destroy(pendulum.joint);
        } else {
            engine::Destroy(pendulum.anchor);
        }
        app.Step(50);
        EXPECT_LT(pendulum.ball.GetTransform().Position().y, 6.0f)
            << (destroyJoint ? "joint gone" : "anchor gone");
        engine::Destroy(pendulum.ball);
        if (destroyJoint) engine::Destroy(pendulum.anchor);
        app.Step();
    }
}
