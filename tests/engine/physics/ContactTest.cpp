/*
 * Checks which contact hooks the physics engine raises, on which objects and with what data, by
 * building small scenes and stepping the app. ContactLog components write the hooks they receive
 * as text lines into the fixture's journal, and the tests count exact lines with CountOf or read
 * positions and the stored Collision copies. Object names and log labels are therefore part of the
 * assertions: changing one without the matching string makes a count drop to zero.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/TestApp.h"
#include "tests/engine/physics/PhysicsScene.h"

using engine::GameObject;
using engine::Rigidbody;
using engine::Vector3;
using physicstest::Ball;
using physicstest::ContactLog;
using physicstest::CountOf;
using physicstest::StaticBox;
using Journal = std::vector<std::string>;

namespace {

class ContactTest : public ::testing::Test {
protected:
    Journal journal;  // outlives the app, whose behaviours write to it
    engine::TestApp app;
};

// Destroys its own object, or switches another object off, at its first contact.
class Breaker : public engine::Behaviour {
public:
    GameObject* switchOff = nullptr;
    int contacts = 0;

protected:
    void OnCollisionEnter(const engine::Collision&) override { Break(); }
    void OnTriggerEnter(engine::Collider&) override { Break(); }

private:
    // Both enter hooks end here, so one component serves solid and trigger contacts alike. It runs
    // inside a physics callback, so the scene changes while other contacts of the same step may
    // still be waiting to be reported.
    void Break() {
        ++contacts;
        if (switchOff) {
            switchOff->SetActive(false);
        } else {
            engine::Destroy(GetGameObject());
        }
    }
};

}  // namespace

TEST_F(ContactTest, SolidContactReachesBothSidesWithPointsNormalAndImpactVelocity) {
    GameObject& ground = StaticBox("ground", Vector3(0.0f, -0.5f, 0.0f), Vector3(20.0f, 1.0f, 20.0f));
    auto& groundLog = ground.AddComponent<ContactLog>(journal, "ground");
    GameObject& ball = Ball("ball", Vector3(0.0f, 3.0f, 0.0f));
    auto& ballLog = ball.AddComponent<ContactLog>(journal, "ball");
    // The ball's underside starts 3 - 0.5 = 2.5 above the ground's top at 0, a fall of about 0.7
    // s. The rest of the time it lies on the ground, so Stay lines can gather.
    app.StepSeconds(1.5f);

    EXPECT_EQ(CountOf(journal, "ball CollisionEnter ground"), 1);
    EXPECT_EQ(CountOf(journal, "ground CollisionEnter ball"), 1);
    EXPECT_GT(CountOf(journal, "ball CollisionStay ground"), 0);
    EXPECT_EQ(CountOf(journal, "ball TriggerEnter ground"), 0) << "solid colliders raise no trigger hooks";

    ASSERT_FALSE(ballLog.collisions.empty());
    // The first stored Collision comes from Enter, as ContactLog keeps copies for Enter and Exit
    // but not for Stay. Those copies have their contacts emptied, so the contact points below are
    // read from firstContacts instead.
    const engine::Collision& hit = ballLog.collisions.front();
    EXPECT_EQ(hit.gameObject, &ground);
    EXPECT_EQ(hit.rigidbody, nullptr) << "the ground is static";
    EXPECT_EQ(hit.thisCollider, ball.GetComponent<engine::Collider>());
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f) << "the normal points from the other side towards the receiver";
    // Fallen 2.5 units: about 7 units per second at impact; relative velocity is other minus this.
    EXPECT_NEAR(hit.relativeVelocity.y, 7.0f, 0.4f);
    ASSERT_FALSE(ballLog.firstContacts.empty());
    EXPECT_NEAR(ballLog.firstContacts.front().point.y, 0.0f, 0.1f) << "within one step of sinking in";
    EXPECT_NEAR(ballLog.firstContacts.front().point.x, 0.0f, 0.05f);

    ASSERT_FALSE(groundLog.collisions.empty());
    EXPECT_NEAR(groundLog.collisions.front().normal.y, -1.0f, 1e-3f);
    EXPECT_EQ(groundLog.collisions.front().rigidbody, ball.GetComponent<Rigidbody>());
    EXPECT_NEAR(groundLog.collisions.front().relativeVelocity.y, -7.0f, 0.4f);

    // Drops the lines of the landing so that the counts below cover just the jump.
    journal.clear();
    ball.GetComponent<Rigidbody>()->SetVelocity(Vector3(0.0f, 10.0f, 0.0f));
    app.Step(5);
    EXPECT_EQ(CountOf(journal, "ball CollisionExit ground"), 1);
    EXPECT_EQ(CountOf(journal, "ground CollisionExit ball"), 1);
}

TEST_F(ContactTest, TriggerReportsEnterStayExitAndLetsBodiesThrough) {
    GameObject& zone = StaticBox("zone", Vector3(0.0f, 0.0f, 0.0f), Vector3(4.0f, 1.0f, 4.0f));
    zone.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    zone.AddComponent<ContactLog>(journal, "zone");
    GameObject& ball = Ball("ball", Vector3(0.0f, 2.0f, 0.0f));
    ball.AddComponent<ContactLog>(journal, "ball");
    // The zone spans y from -0.5 to 0.5, so a ball of radius 0.5 has left it once its centre is
    // below -1. Ending under -2 means the Exit hooks were due as well.
    app.StepSeconds(1.5f);

    EXPECT_LT(ball.GetTransform().Position().y, -2.0f) << "a trigger does not stop what passes";
    for (const char* line : {"zone TriggerEnter ball", "ball TriggerEnter zone", "zone TriggerExit ball",
                             "ball TriggerExit zone"}) {
        EXPECT_EQ(CountOf(journal, line), 1) << line;
    }
    EXPECT_GT(CountOf(journal, "zone TriggerStay ball"), 0);
    EXPECT_EQ(CountOf(journal, "zone CollisionEnter ball"), 0);
}

TEST_F(ContactTest, ChildColliderContactsReachTheChildAndItsBody) {
    StaticBox("ground", Vector3(0.0f, -0.5f, 0.0f), Vector3(20.0f, 1.0f, 20.0f))
        .AddComponent<ContactLog>(journal, "ground");
    // Root has a body but no collider; its one shape is the sphere on foot, a unit lower. A
    // contact on foot must therefore be passed up to root too, while the ground hears the name of
    // the part and not of the body.
    GameObject& root = GameObject::Create("root");
    root.GetTransform().SetPosition(Vector3(0.0f, 2.0f, 0.0f));
    root.AddComponent<Rigidbody>();
    root.AddComponent<ContactLog>(journal, "root");
    GameObject& foot = GameObject::Create("foot");
    foot.GetTransform().SetParent(&root.GetTransform(), false);
    foot.GetTransform().SetLocalPosition(Vector3(0.0f, -1.0f, 0.0f));
    auto& footCollider = foot.AddComponent<engine::SphereCollider>(0.25f);
    auto& footLog = foot.AddComponent<ContactLog>(journal, "foot");
    app.StepSeconds(1.5f);

    EXPECT_EQ(CountOf(journal, "foot CollisionEnter ground"), 1);
    EXPECT_EQ(CountOf(journal, "root CollisionEnter ground"), 1)
        << "the body's object hears its parts' contacts";
    EXPECT_EQ(CountOf(journal, "ground CollisionEnter foot"), 1)
        << "the other side is told which part touched";
    ASSERT_FALSE(footLog.collisions.empty());
    EXPECT_EQ(footLog.collisions.front().thisCollider, &footCollider);
    EXPECT_EQ(footCollider.AttachedRigidbody(), root.GetComponent<Rigidbody>());
    EXPECT_NEAR(foot.GetTransform().Position().y, 0.25f, 0.05f) << "the child's collider carries the body";
}

TEST_F(ContactTest, TriggerOnABodyWithSolidPartsSensesWithoutPushing) {
    StaticBox("ground", Vector3(0.0f, -0.5f, 0.0f), Vector3(20.0f, 1.0f, 20.0f));
    GameObject& post = StaticBox("post", Vector3(0.0f, 1.0f, 3.0f), Vector3(0.4f, 2.0f, 0.4f));
    post.AddComponent<ContactLog>(journal, "post");
    GameObject& cart = GameObject::Create("cart");
    cart.GetTransform().SetPosition(Vector3(0.0f, 0.5f, 0.0f));
    cart.AddComponent<engine::BoxCollider>(Vector3(1.0f));
    // The sensor reaches 3.5 units and the post's near face is at z = 3 - 0.2 = 2.8, so they
    // overlap from the start, while the cart's solid box ends at z = 0.5. The sensor also dips
    // below the ground, which must not lift the cart.
    auto& sensor = cart.AddComponent<engine::SphereCollider>(3.5f);
    sensor.SetIsTrigger(true);
    auto& body = cart.AddComponent<Rigidbody>();
    cart.AddComponent<ContactLog>(journal, "cart");
    app.Step(5);
    // Moves the sensor slowly within an overlap it already has. The Enter counts below span both
    // runs of five steps and must still be one.
    body.SetVelocity(Vector3(0.0f, 0.0f, 0.5f));
    app.Step(5);

    EXPECT_EQ(CountOf(journal, "cart TriggerEnter post"), 1);
    EXPECT_EQ(CountOf(journal, "post TriggerEnter cart"), 1);
    EXPECT_GE(CountOf(journal, "cart CollisionStay ground"), 1)
        << "the solid part still stands on the ground";
    EXPECT_EQ(CountOf(journal, "cart CollisionEnter post"), 0);
}

TEST_F(ContactTest, DestroyingOrSwitchingOffInsideCallbacksIsSafe) {
    StaticBox("ground", Vector3(0.0f, -0.5f, 0.0f), Vector3(20.0f, 1.0f, 20.0f))
        .AddComponent<ContactLog>(journal, "ground");
    // Three balls that destroy themselves on landing, all in the same step.
    std::vector<engine::Handle<GameObject>> doomed;
    // At 2 units apart the balls of diameter 1 do not touch each other. The shared name lets a
    // single count cover all three landings.
    for (int i = 0; i < 3; ++i) {
        GameObject& ball = Ball("doomed", Vector3(2.0f * static_cast<float>(i), 1.0f, 0.0f));
        ball.AddComponent<Breaker>();
        doomed.emplace_back(&ball);
    }
    // A ball whose landing switches another ball off while that one is also touching the ground.
    GameObject& victim = Ball("victim", Vector3(-4.0f, 0.5f, 0.0f));
    victim.AddComponent<ContactLog>(journal, "victim");
    GameObject& striker = Ball("striker", Vector3(-6.0f, 1.0f, 0.0f));
    // The victim starts with its centre at 0.5, already touching the ground, while the striker
    // must first fall 0.5 units. So the victim is switched off in the middle of an ongoing
    // contact.
    striker.AddComponent<Breaker>().switchOff = &victim;
    // A trigger whose visitor removes its own body at the first touch, as a spent arrow does.
    GameObject& gate = StaticBox("gate", Vector3(8.0f, 2.0f, 0.0f), Vector3(2.0f));
    gate.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    GameObject& arrow = Ball("arrow", Vector3(8.0f, 4.0f, 0.0f));

    // Removes the Rigidbody alone; the object and its collider stay. The null test covers a
    // further trigger hook that arrives once the body is gone.
    struct BodyRemover : engine::Behaviour {
        void OnTriggerEnter(engine::Collider&) override {
            if (auto* body = GetComponent<Rigidbody>()) engine::Destroy(*body);
        }
    };
    arrow.AddComponent<BodyRemover>();

    app.StepSeconds(1.0f);
    for (const auto& handle : doomed) EXPECT_FALSE(handle) << "destroyed at the end of its contact's frame";
    EXPECT_EQ(CountOf(journal, "ground CollisionEnter doomed"), 3)
        << "the other side still heard each landing";
    EXPECT_FALSE(victim.ActiveSelf());
    EXPECT_EQ(arrow.GetComponent<Rigidbody>(), nullptr);
    // The gate spans y from 1 to 3, so the ball first touches it with its centre near 3.5. With no
    // body left nothing moves it, and the later comparison expects this very height.
    const float stuckAt = arrow.GetTransform().Position().y;
    EXPECT_GT(stuckAt, 2.0f) << "the arrow stopped in the gate once its body was gone";

    app.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(arrow.GetTransform().Position().y, stuckAt);
    victim.SetActive(true);
    // Clearing after switching on and before stepping drops the victim's first landing, so the
    // Enter counted below belongs to the new contact.
    journal.clear();
    app.StepSeconds(0.5f);
    EXPECT_EQ(CountOf(journal, "victim CollisionEnter ground"), 1)
        << "switched on again, it meets the ground anew";
}

TEST_F(ContactTest, FastContinuousTriggerSensesThinThingsItPassesThrough) {
    GameObject& plate = StaticBox("plate", Vector3(5.0f, 0.0f, 0.0f), Vector3(0.1f, 4.0f, 4.0f));
    plate.AddComponent<ContactLog>(journal, "plate");
    GameObject& arrow = GameObject::Create("arrow");
    arrow.AddComponent<engine::SphereCollider>(0.05f).SetIsTrigger(true);
    auto& body = arrow.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetCollisionDetection(engine::CollisionDetectionMode::Continuous);
    arrow.AddComponent<ContactLog>(journal, "arrow");
    // The arrow touches the plate while its centre is between x = 4.9 and 5.1, a window of 0.2
    // units. Passing x = 6 in ten steps takes over 0.6 units a step on average, so testing just
    // the position after each step could miss the plate. The offsets shift where those positions
    // fall.
    for (float offset : {0.0f, 0.21f, 0.47f, 0.73f}) {
        journal.clear();
        arrow.GetTransform().SetPosition(Vector3(-offset, 0.0f, 0.0f));
        body.SetVelocity(Vector3(50.0f, 0.0f, 0.0f));
        app.Step(10);
        EXPECT_GT(arrow.GetTransform().Position().x, 6.0f) << "a trigger flies on";
        EXPECT_EQ(CountOf(journal, "plate TriggerEnter arrow"), 1) << "from offset " << offset;
        EXPECT_EQ(CountOf(journal, "arrow TriggerEnter plate"), 1) << "from offset " << offset;
        EXPECT_EQ(CountOf(journal, "arrow TriggerExit plate"), 1) << "from offset " << offset;
    }
}

TEST_F(ContactTest, BodiesOfOneSelfCollisionGroupPassThroughEachOther) {
    StaticBox("ground", Vector3(0.0f, -0.5f, 0.0f), Vector3(20.0f, 1.0f, 20.0f));
    GameObject& lower = Ball("lower", Vector3(0.0f, 0.5f, 0.0f));
    GameObject& upper = Ball("upper", Vector3(0.0f, 2.0f, 0.0f));
    upper.AddComponent<ContactLog>(journal, "upper");
    for (GameObject* ball : {&lower, &upper}) ball->GetComponent<Rigidbody>()->SetSelfCollisionGroup(7);
    app.StepSeconds(1.5f);
    EXPECT_EQ(CountOf(journal, "upper CollisionEnter lower"), 0);
    EXPECT_NEAR(upper.GetTransform().Position().y, 0.5f, 0.05f) << "it fell through to the ground";

    // Put back on top with the group cleared, the same pair collides again.
    upper.GetComponent<Rigidbody>()->SetSelfCollisionGroup(0);
    // No step runs between clearing the group and this move, so the pair is not simulated while
    // overlapping and able to collide. The new rest height is the lower ball's top at 1 plus the
    // upper's radius of 0.5.
    upper.GetTransform().SetPosition(Vector3(0.0f, 2.0f, 0.0f));
    app.StepSeconds(1.5f);
    EXPECT_EQ(CountOf(journal, "upper CollisionEnter lower"), 1);
    EXPECT_NEAR(upper.GetTransform().Position().y, 1.5f, 0.05f) << "it rests on the lower ball";
}
