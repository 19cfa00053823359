#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestApp.h"
#include "tests/engine/physics/PhysicsScene.h"

using engine::ForceMode;
using engine::GameObject;
using engine::Rigidbody;
using engine::Vector3;
using physicstest::Ball;
using physicstest::StaticBox;

namespace {

// The test framework builds a new fixture for each test, so app and its state are not carried from
// one test to the next.
class RigidbodyTest : public ::testing::Test {
protected:
    engine::TestApp app;
};

}  // namespace

// The impulse doubles as the launch velocity in the expected curve, which holds only while the
// ball has mass 1. A heavier ball would fly at force divided by mass and miss the curve.
TEST_F(RigidbodyTest, ImpulseLaunchFollowsTheBallisticCurveThatPreviewsDraw) {
    const Vector3 start(0.0f, 5.0f, 3.0f);
    const Vector3 force(12.0f, 9.0f, 0.0f);
    GameObject& arrow = Ball("arrow", start);
    auto& body = *arrow.GetComponent<Rigidbody>();
    body.AddForce(force, ForceMode::Impulse);

    // The curve is drawn with the 2D gravity but the ball flies under the 3D one, so the
    // comparison only means something if both have the same length.
    const float g = glm::length(engine::Physics::Gravity2D());
    EXPECT_FLOAT_EQ(g, glm::length(engine::Physics::Gravity())) << "2D and 3D gravity share their magnitude";
    float worst = 0.0f;
    float flown = 0.0f;
    Vector3 last = start;
    for (int step = 1; step <= 100; ++step) {
        app.Step();
        const float t = 0.02f * static_cast<float>(step);
        // Constant speed in x, gravity in y, nothing in z. At step 50, t is 1, so x should be 12
        // and y should be 5 + 9 - g / 2.
        const Vector3 expected(start.x + force.x * t, start.y + force.y * t - 0.5f * g * t * t, start.z);
        const Vector3 actual = arrow.GetTransform().Position();
        worst = std::max(worst, glm::length(actual - expected));
        // Summing the short hops gives the length of the path, not the straight distance from the
        // start, and the tolerance is taken from it.
        flown += glm::length(actual - last);
        last = actual;
    }
    // Guards the next check: a ball that never moved would have no path to measure against. Two
    // seconds at 12 units per second already give 24 in x alone.
    EXPECT_GT(flown, 20.0f);
    // The limit is 2% of the path, which leaves room for stepwise integration to stray a little
    // from the exact parabola.
    EXPECT_LT(worst, 0.02f * flown) << "worst deviation " << worst << " over a flight of " << flown;
}

// One push of 4 units on mass 2 separates the modes: Force gives 4 / 2 * 0.02 = 0.04, Acceleration
// ignores mass and gives 0.08, Impulse ignores the step length and gives 2, VelocityChange ignores
// both and gives 4.
TEST_F(RigidbodyTest, ForceModesScaleByMassAndStepAsDocumented) {
    struct Case {
        ForceMode mode;
        float expectedSpeed;  // after one step, for 4 units on a body of mass 2
    };
    const Case cases[] = {
        {ForceMode::Force, 4.0f / 2.0f * 0.02f},
        {ForceMode::Acceleration, 4.0f * 0.02f},
        {ForceMode::Impulse, 4.0f / 2.0f},
        {ForceMode::VelocityChange, 4.0f},
    };
    for (const Case& c : cases) {
        GameObject& object = Ball("ball", Vector3(0.0f));
        auto& body = *object.GetComponent<Rigidbody>();
        // Gravity would add speed of its own, so it is off and the push is the only cause of
        // motion.
        body.SetUseGravity(false);
        body.SetMass(2.0f);
        app.Step();
        body.AddForce(Vector3(4.0f, 0.0f, 0.0f), c.mode);
        app.Step();
        EXPECT_NEAR(body.Velocity().x, c.expectedSpeed, 1e-4f) << "mode " << static_cast<int>(c.mode);
        // A second step without a new force must leave the speed unchanged. If the force were
        // kept, Force mode would show 0.08 here instead of 0.04.
        app.Step();
        EXPECT_NEAR(body.Velocity().x, c.expectedSpeed, 1e-4f) << "a force lasts one step only";

        // Torques read the same way; a ball of radius 0.5 and mass 2 has inertia 0.2.
        body.AddTorque(Vector3(0.0f, 0.4f, 0.0f), c.mode);
        app.Step();
        const bool byMass = c.mode == ForceMode::Force || c.mode == ForceMode::Impulse;
        // The torque is 0.4, a tenth of the force, hence the factor 0.1. For the modes that divide
        // by mass, 2 / 0.2 takes the mass out again and divides by the inertia instead. Force:
        // 0.04 * 0.1 * 10 = 0.04, the same as 0.4 / 0.2 * 0.02. Acceleration: 0.08 * 0.1 = 0.008.
        const float expectedSpin = c.expectedSpeed * 0.1f * (byMass ? 2.0f / 0.2f : 1.0f);
        EXPECT_NEAR(body.AngularVelocity().y, expectedSpin, 0.01f * expectedSpin)
            << "mode " << static_cast<int>(c.mode);
        // The next case puts its ball at the same spot, so this one has to be gone first.
        // Destruction takes effect with the step that follows.
        engine::Destroy(object);
        app.Step();
    }
}

TEST_F(RigidbodyTest, ExplosionForceFallsOffLinearlyToTheRadius) {
    const Vector3 centre(0.0f, 0.0f, 0.0f);
    const float radius = 8.0f;
    struct Case {
        float distance;
        float expectedSpeed;
    };
    // The expected speed is 30 * (1 - distance / 8): 22.5 at 2, 15 at 4 and 7.5 at 6. The last
    // ball, at 9, lies outside the radius and must get nothing, not a negative push.
    const Case cases[] = {{2.0f, 30.0f * 0.75f}, {4.0f, 30.0f * 0.5f}, {6.0f, 30.0f * 0.25f}, {9.0f, 0.0f}};
    std::vector<Rigidbody*> bodies;
    for (const Case& c : cases) {
        GameObject& piece = Ball("piece", Vector3(c.distance, 0.0f, 0.0f));
        // Far apart in z so that they never touch; the explosion is measured in x only.
        piece.GetTransform().SetPosition(
            Vector3(c.distance, 0.0f, 10.0f * static_cast<float>(bodies.size())));
        bodies.push_back(piece.GetComponent<Rigidbody>());
        bodies.back()->SetUseGravity(false);
    }
    app.Step();
    for (size_t i = 0; i < bodies.size(); ++i) {
        // Every ball gets its own explosion at its own z, so the distance to the centre is exactly
        // the x offset from the table.
        const Vector3 local = centre + Vector3(0.0f, 0.0f, 10.0f * static_cast<float>(i));
        bodies[i]->AddExplosionForce(30.0f, local, radius, 0.0f, ForceMode::VelocityChange);
    }
    for (size_t i = 0; i < bodies.size(); ++i) {
        // Velocity is read with no step after the explosion, so a VelocityChange has to show at
        // once.
        EXPECT_NEAR(glm::length(bodies[i]->Velocity()), cases[i].expectedSpeed, 1e-4f)
            << "distance " << cases[i].distance;
        EXPECT_NEAR(bodies[i]->Velocity().y, 0.0f, 1e-5f);
    }

    // Placed at z 100, well away from the row of balls, which ends at z 30. Its gravity stays on,
    // but no step runs before the reads, so it cannot bend the result.
    GameObject& lifted = Ball("lifted", Vector3(4.0f, 0.0f, 100.0f));
    auto& liftedBody = *lifted.GetComponent<Rigidbody>();
    liftedBody.AddExplosionForce(30.0f, Vector3(0.0f, 0.0f, 100.0f), radius, 2.0f, ForceMode::VelocityChange);
    EXPECT_GT(liftedBody.Velocity().y, 0.0f) << "an upwards modifier lifts what it throws";
    // Distance 4 of 8 halves 30 to 15. The upwards modifier may turn the push but must not alter
    // its strength.
    EXPECT_NEAR(glm::length(liftedBody.Velocity()), 15.0f, 1e-4f)
        << "the falloff still uses the true distance";
}

// At 50 units per second the arrow covers 1 unit a step, five times the thickness of the wall,
// whose near face is at x 4.9.
TEST_F(RigidbodyTest, FastThinProjectileWithContinuousDetectionStopsAtAThinWall) {
    StaticBox("wall", Vector3(5.0f, 0.0f, 0.0f), Vector3(0.2f, 4.0f, 4.0f));
    GameObject& arrow = GameObject::Create("arrow");
    arrow.AddComponent<engine::BoxCollider>(Vector3(0.8f, 0.1f, 0.1f));
    auto& body = arrow.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetCollisionDetection(engine::CollisionDetectionMode::Continuous);
    // Start at several phases of a step so that no lucky alignment lets it pass.
    for (float offset : {0.0f, 0.13f, 0.37f, 0.61f, 0.89f}) {
        arrow.GetTransform().SetPosition(Vector3(-offset, 0.0f, 0.0f));
        // An earlier hit may have turned the arrow or set it spinning, so rotation and spin are
        // reset along with position and velocity before the next shot.
        arrow.GetTransform().SetRotation(engine::math::Identity());
        body.SetVelocity(Vector3(50.0f, 0.0f, 0.0f));
        body.SetAngularVelocity(Vector3(0.0f));
        // Unhindered, 25 steps would carry the arrow 25 units, far beyond the wall, so ending
        // short of x 5 means it was stopped.
        app.Step(25);
        EXPECT_LT(arrow.GetTransform().Position().x, 5.0f)
            << "passed through the wall from offset " << offset;
    }
}

// The floor is 0.5 thick and centred on 0, so its top is at 0.25 and a crate of size 1 rests at
// 0.75. It starts 0.01 higher to settle without a real drop. The ground's top, at -19.5, is far
// enough down to stay out of the way.
TEST_F(RigidbodyTest, SwitchingARestingKinematicBodyToDynamicLetsItAndItsLoadFall) {
    StaticBox("ground", Vector3(0.0f, -20.0f, 0.0f), Vector3(50.0f, 1.0f, 50.0f));
    GameObject& floor = GameObject::Create("floor");
    floor.AddComponent<engine::BoxCollider>(Vector3(4.0f, 0.5f, 4.0f));
    auto& floorBody = floor.AddComponent<Rigidbody>();
    floorBody.SetIsKinematic(true);
    GameObject& crate = GameObject::Create("crate");
    crate.GetTransform().SetPosition(Vector3(0.0f, 0.76f, 0.0f));
    crate.AddComponent<engine::BoxCollider>(Vector3(1.0f));
    auto& crateBody = crate.AddComponent<Rigidbody>();
    // The floor sleeps after two still seconds, and only then can the crate start to.
    app.StepSeconds(6.0f);
    ASSERT_NEAR(crate.GetTransform().Position().y, 0.75f, 0.05f) << "the crate stands on the kinematic floor";
    ASSERT_NEAR(floor.GetTransform().Position().y, 0.0f, 1e-5f) << "a kinematic body ignores gravity";
    EXPECT_TRUE(crateBody.IsSleeping()) << "a crate at rest goes to sleep";

    // Both bodies are at rest and the crate sleeps. The switch has to wake the crate too, or it
    // would hang in the air while the floor drops away.
    floorBody.SetIsKinematic(false);
    app.StepSeconds(1.0f);
    EXPECT_LT(floor.GetTransform().Position().y, -3.0f);
    EXPECT_LT(crate.GetTransform().Position().y, -2.0f) << "the crate falls with its floor";

    floorBody.SetIsKinematic(true);
    const float heldAt = floor.GetTransform().Position().y;
    app.StepSeconds(0.5f);
    EXPECT_NEAR(floor.GetTransform().Position().y, heldAt, 1e-4f) << "switching back holds it where it is";
    // The speed gained while falling must be dropped, not merely hidden by the fixed position.
    EXPECT_EQ(floorBody.Velocity(), Vector3(0.0f));
}

// Two ways to move a kinematic body: writing the transform puts it somewhere at once, while
// MovePosition sweeps it there and pushes. The ball's edge starts at x 0.7 and the pusher's face
// at 0.5, so they do not touch at first.
TEST_F(RigidbodyTest, KinematicBodyFollowsItsTransformAndMovePositionPushes) {
    GameObject& pusher = GameObject::Create("pusher");
    pusher.AddComponent<engine::BoxCollider>(Vector3(1.0f));
    auto& pusherBody = pusher.AddComponent<Rigidbody>();
    pusherBody.SetIsKinematic(true);
    GameObject& ball = Ball("ball", Vector3(1.2f, 0.0f, 0.0f));
    ball.GetComponent<Rigidbody>()->SetUseGravity(false);
    app.Step();

    pusher.GetTransform().SetPosition(Vector3(0.0f, 10.0f, 0.0f));
    app.Step();
    engine::RaycastHit hit;
    ASSERT_TRUE(
        engine::Physics::Raycast(engine::Ray(Vector3(0.0f, 20.0f, 0.0f), Vector3(0.0f, -1.0f, 0.0f)), hit));
    EXPECT_EQ(hit.gameObject, &pusher) << "the kinematic body is where its transform was put";
    // The pusher's centre is at 10 and it is 1 high, so a ray from above meets its top at 10.5.
    EXPECT_NEAR(hit.point.y, 10.5f, 0.01f);

    pusher.GetTransform().SetPosition(Vector3(0.0f, 0.0f, 0.0f));
    app.Step();
    for (int i = 1; i <= 20; ++i) {
        // Twenty moves of 0.1 end at x 2, a speed of 5 units per second.
        pusherBody.MovePosition(Vector3(0.1f * static_cast<float>(i), 0.0f, 0.0f));
        app.Step();
    }
    EXPECT_NEAR(pusher.GetTransform().Position().x, 2.0f, 1e-4f)
        << "MovePosition reaches its target in the step";
    // With the face at 2.5 and a ball radius of 0.5, the ball's centre belongs at 3 or beyond. The
    // 0.1 of slack allows for slight overlap.
    EXPECT_GT(ball.GetTransform().Position().x, 2.9f) << "a moving kinematic body pushes what is in its way";
    EXPECT_GT(ball.GetComponent<Rigidbody>()->Velocity().x, 1.0f);
}

TEST_F(RigidbodyTest, SettingsTakeEffectAndBadValuesAreRefused) {
    engine::LogCapture log;  // misuses on purpose
    GameObject& ball = Ball("ball", Vector3(0.0f));
    auto& body = *ball.GetComponent<Rigidbody>();
    body.SetUseGravity(false);
    app.Step(5);
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.0f, 1e-6f) << "without gravity it floats";

    body.SetUseGravity(true);
    body.SetConstraints(engine::RigidbodyConstraints::FreezePositionY);
    app.Step(5);
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.0f, 1e-6f) << "a frozen axis does not move";
    body.SetConstraints(engine::RigidbodyConstraints::None);

    body.SetUseGravity(false);
    body.SetDrag(1.0f);
    body.SetVelocity(Vector3(10.0f, 0.0f, 0.0f));
    app.StepSeconds(1.0f);
    EXPECT_NEAR(body.Velocity().x, 10.0f * std::exp(-1.0f), 0.2f)
        << "drag takes the share 1 - e^-drag per second";

    body.SetMass(-1.0f);
    EXPECT_FLOAT_EQ(body.Mass(), 1.0f);
    body.SetDrag(-2.0f);
    EXPECT_FLOAT_EQ(body.Drag(), 1.0f);
    body.SetSolverIterations(0);
    EXPECT_EQ(body.SolverIterations(), 10);
    body.SetMaxAngularVelocity(-1.0f);
    EXPECT_FLOAT_EQ(body.MaxAngularVelocity(), 7.0f);

    body.Sleep();
    EXPECT_TRUE(body.IsSleeping());
    body.WakeUp();
    EXPECT_FALSE(body.IsSleeping());
    EXPECT_TRUE(log.MisuseReported("Rigidbody"));
}

TEST_F(RigidbodyTest, ASpinFasterThanTheBodysLimitSlowsToItAboutTheSameAxis) {
    GameObject& ball = Ball("ball", Vector3(0.0f));
    auto& body = *ball.GetComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetAngularDrag(0.0f);
    const Vector3 axis = glm::normalize(Vector3(1.0f, 2.0f, 2.0f));
    for (const float limit : {7.0f, 50.0f}) {
        SCOPED_TRACE(limit);
        body.SetMaxAngularVelocity(limit);
        body.SetAngularVelocity(axis * 30.0f);
        app.Step();
        const Vector3 spin = body.AngularVelocity();
        EXPECT_NEAR(glm::length(spin), std::min(limit, 30.0f), 1e-3f);
        EXPECT_NEAR(glm::dot(glm::normalize(spin), axis), 1.0f, 1e-5f);
    }
}

TEST_F(RigidbodyTest, BodiesAddedAndRemovedAtRunTime) {
    StaticBox("ground", Vector3(0.0f, -0.5f, 0.0f), Vector3(20.0f, 1.0f, 20.0f));
    GameObject& crate = GameObject::Create("crate");
    crate.GetTransform().SetPosition(Vector3(0.0f, 3.0f, 0.0f));
    crate.AddComponent<engine::BoxCollider>();
    app.Step(10);
    EXPECT_FLOAT_EQ(crate.GetTransform().Position().y, 3.0f) << "a collider without a body is static";

    auto& body = crate.AddComponent<Rigidbody>();
    app.StepSeconds(2.0f);
    EXPECT_NEAR(crate.GetTransform().Position().y, 0.5f, 0.05f) << "with a body it falls and lands";

    // Thrown up from rest so that the body is removed in mid-flight, while it still has speed to
    // lose.
    body.AddForce(Vector3(0.0f, 8.0f, 0.0f), ForceMode::VelocityChange);
    app.Step(10);
    // The reference body must not be used after the next step, which completes the removal.
    engine::Destroy(body);
    app.Step();  // the body goes at the end of this frame, after its step
    const float raised = crate.GetTransform().Position().y;
    // Makes sure the crate is well off the ground; lying at 0.5 it would stay put with or without
    // a body.
    ASSERT_GT(raised, 1.5f);
    app.Step(20);
    EXPECT_FLOAT_EQ(crate.GetTransform().Position().y, raised) << "without its body it stays where it was";
    engine::RaycastHit hit;
    EXPECT_TRUE(
        engine::Physics::Raycast(engine::Ray(Vector3(0.0f, 10.0f, 0.0f), Vector3(0.0f, -1.0f, 0.0f)), hit));
    EXPECT_EQ(hit.gameObject, &crate) << "and its collider is static there";
    EXPECT_EQ(hit.rigidbody, nullptr);
}

TEST_F(RigidbodyTest, ABodyThatFallsOutOfTheWorldComesToRestThere) {
    auto& world = app.GetEngine().System<engine::PhysicsWorld>();
    world.fallLimit = -20.0f;
    GameObject& ball = Ball("ball", Vector3(0.0f, 0.0f, 0.0f));
    auto& body = *ball.GetComponent<Rigidbody>();
    app.StepSeconds(3.0f);
    EXPECT_TRUE(body.IsSleeping());
    const float restY = ball.GetTransform().Position().y;
    EXPECT_LT(restY, -20.0f);
    EXPECT_GT(restY, -22.0f) << "stopped at the limit";
    app.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(ball.GetTransform().Position().y, restY);
}
