#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestApp.h"
#include "game/Template/Managers/CameraFollow.h"

using Template::CameraFollow;
using Mode = CameraFollow::CameraMode;

namespace {

/// A battle camera on its own, with four distinct views and no level (base limits).
class CameraFollowTest : public ::testing::Test {
protected:
    CameraFollowTest() {
        engine::GameObject& object = engine::GameObject::Create("Battle Camera");
        auto& camera = object.AddComponent<engine::Camera>();
        follow = &object.AddComponent<CameraFollow>();
        follow->camera = &camera;
        follow->startFOV = 60.0f;
        follow->addFOV = 20.0f;
        follow->addFovSpeed = 5.0f;
        // The limits test rewrites entry 0 and then selects Merge, so the Merge view has to stay
        // first.
        follow->cameras = {
            {.name = "Merge", .pos = {-10.0f, 15.0f, -6.0f}, .rot = {50.0f, 0.0f, 0.0f}},
            {.name = "Player", .pos = {-5.0f, 12.0f, -4.0f}, .rot = {20.0f, 15.0f, 0.0f}},
            {.name = "Arrow", .offcet = {-2.0f, 5.0f, 0.0f}, .lookOffcet = {5.0f, 0.0f, 10.0f}},
            {.name = "EnemyArrow", .pos = {0.0f, 12.0f, -4.0f}, .rot = {20.0f, -10.0f, 0.0f}},
        };
        // The listener captures nothing, so the counter it raises has to be static.
        follow->CameraModeChanged += Template::Tweaks::Event<>::Listener([] { ++changes; });
        // The counter is shared by all tests of the fixture, so it starts again from zero here.
        changes = 0;
        app.Step();
        follow->StartObject();
    }

    engine::Vector3 Position() const { return follow->GetTransform().Position(); }
    float Fov() const { return follow->camera->fieldOfView; }
    /// A followed object at `at`.
    engine::Transform& Target(const engine::Vector3& at) {
        engine::Transform& target = engine::GameObject::Create("Volley").GetTransform();
        target.SetPosition(at);
        follow->target = &target;
        // Handed back so that a test can destroy the followed object later.
        return target;
    }

    static inline int changes = 0;
    engine::TestApp app;
    CameraFollow* follow = nullptr;
};

}  // namespace

TEST_F(CameraFollowTest, LeavingThePlayersVolleyHoldsThePictureThenShowsTheEnemy) {
    follow->SetMode(Mode::Arrow);
    Target({10.0f, 12.0f, -5.0f});
    app.StepSeconds(1.0f);
    follow->target = nullptr;
    // Entering the arrow view may already have been counted, so only the difference from here
    // matters.
    const int before = changes;
    follow->SetMode(Mode::Player);
    EXPECT_EQ(follow->GetMode(), Mode::Arrow) << "the requested player view is not taken";
    EXPECT_TRUE(follow->CanSet());
    EXPECT_EQ(changes, before);
    const engine::Vector3 held = Position();
    app.StepSeconds(1.0f);
    EXPECT_EQ(Position(), held) << "the position is frozen during the hold";
    app.StepSeconds(0.3f);
    EXPECT_EQ(follow->GetMode(), Mode::EnemyArrow);
    EXPECT_FALSE(follow->CanSet());
    EXPECT_EQ(changes, before + 1);
}

TEST_F(CameraFollowTest, RequestsDuringOrAfterTheHold) {
    struct Case {
        const char* what;
        Mode duringHold;
        Mode afterwards;  // requested from the view the first request led to
        Mode expected;
        bool heldAfter;
    };
    // In the first row Merge is taken at once, yet the hold still runs out and moves the camera on
    // to EnemyArrow. In the second row the camera is already in the enemy view and leaves it for
    // Player, which cancels the hold, so Player remains.
    const Case cases[] = {
        {"a request during the hold switches at once", Mode::Merge, Mode::Merge, Mode::EnemyArrow, false},
        {"leaving the enemy view drops the pending hold", Mode::EnemyArrow, Mode::Player, Mode::Player,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        follow->SetMode(Mode::Arrow);
        follow->SetMode(Mode::Player);
        ASSERT_TRUE(follow->CanSet());
        follow->SetMode(c.duringHold);
        EXPECT_EQ(follow->GetMode(), c.duringHold);
        // Only the second row makes this extra request; the first row's value is not used.
        if (c.duringHold == Mode::EnemyArrow) follow->SetMode(c.afterwards);
        // Outlasts the hold, which ends between 1.0 and 1.3 seconds, so a switch that is still
        // pending shows up in the mode.
        app.StepSeconds(1.5f);
        EXPECT_EQ(follow->GetMode(), c.expected);
        EXPECT_EQ(follow->CanSet(), c.heldAfter) << "the camera must follow again";
        follow->SetMode(Mode::Merge);
    }
}

TEST_F(CameraFollowTest, FieldOfViewFollowsTheDrawOnlyInThePlayerView) {
    auto& bastion =
        engine::GameObject::Create("Player Bastion").AddComponent<Kelmor_Game::Gameplay::Player_Bastion>();
    bastion.startPoint = {100.0f, 400.0f};
    follow->player = &bastion;
    struct Case {
        Mode mode;
        float force;
        float expected;
    };
    const Case cases[] = {
        {Mode::Player, 0.0f, 60.0f}, {Mode::Player, 0.5f, 70.0f}, {Mode::Player, 1.0f, 80.0f},
        {Mode::Merge, 1.0f, 70.0f},  {Mode::Arrow, 0.0f, 70.0f},  {Mode::EnemyArrow, 0.5f, 70.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << " force " << c.force);
        // A drag of force × full-power length to the right of the press.
        const float pixels = c.force * bastion.FullDragPixels();
        app.Press(bastion.startPoint + engine::Vector2(pixels, 0.0f));
        ASSERT_NEAR(bastion.GetForce(), c.force, 1e-4f);
        follow->SetMode(c.mode);
        app.StepSeconds(4.0f);
        EXPECT_NEAR(Fov(), c.expected, 0.05f);
        app.Release();
    }
}

// The Arrow view's offset is (-2, 5, 0), so a target at x 4 puts the camera at x 2. Its height of
// 2 is raised to 6 before the 5 is added, which gives 11.
TEST_F(CameraFollowTest, ALowTargetIsFollowedAsIfAtHeightSix) {
    follow->SetMode(Mode::Arrow);
    Target({4.0f, 2.0f, -5.0f});
    app.StepSeconds(5.0f);
    EXPECT_FLOAT_EQ(follow->lastTargetPos.y, 11.0f) << "max(2, 6) + offset 5";
    EXPECT_NEAR(Position().x, 2.0f, 0.01f);
    EXPECT_NEAR(Position().y, 11.0f, 0.01f);
}

TEST_F(CameraFollowTest, ADestroyedTargetLeavesTheCameraOnItsLastAimPoint) {
    follow->SetMode(Mode::Arrow);
    engine::Transform& target = Target({12.0f, 14.0f, -5.0f});
    app.StepSeconds(0.5f);
    // This point already includes the view's offset, so the camera itself should come to rest on
    // it.
    const engine::Vector3 aim = follow->lastTargetPos;
    // The test does not clear the camera's target, so the component has to notice by itself that
    // the object is gone.
    engine::Destroy(target.GetGameObject());
    app.StepSeconds(6.0f);
    EXPECT_EQ(follow->lastTargetPos, aim);
    EXPECT_NEAR(Position().x, aim.x, 0.01f);
    EXPECT_NEAR(Position().y, aim.y, 0.01f);
}

TEST_F(CameraFollowTest, TheCameraStaysInsideItsLimits) {
    struct Case {
        engine::Vector3 viewPos;
        engine::Vector3 globalOffcet;
        engine::Vector3 expected;
    };
    // The first two rows show the base limits: x from -20 to 20, y from 9 to 30 and z from -8 to
    // 0. The last two show that a global offset of 4 in y moves the height limits along, to 13 and
    // 34.
    const Case cases[] = {
        {{100.0f, 100.0f, 50.0f}, engine::Vector3(0.0f), {20.0f, 30.0f, 0.0f}},
        {{-100.0f, -5.0f, -50.0f}, engine::Vector3(0.0f), {-20.0f, 9.0f, -8.0f}},
        {{0.0f, 100.0f, 0.0f}, {0.0f, 4.0f, 0.0f}, {0.0f, 34.0f, 0.0f}},
        {{0.0f, 0.0f, -3.0f}, {0.0f, 4.0f, 0.0f}, {0.0f, 13.0f, -3.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "view at " << c.viewPos.x << ", " << c.viewPos.y << ", " << c.viewPos.z);
        // The offset is taken out of the stored position so that both together give the listed
        // view: in the third row 96 + 4 = 100, which is then limited to 34.
        follow->cameras[0].pos = c.viewPos - c.globalOffcet;
        follow->globalOffcet = c.globalOffcet;
        follow->SetMode(Mode::Merge);
        // The camera eases from where the previous row left it, up to 40 units away in x, and
        // needs time to arrive within 0.01.
        app.StepSeconds(30.0f);
        EXPECT_NEAR(Position().x, c.expected.x, 0.01f);
        EXPECT_NEAR(Position().y, c.expected.y, 0.01f);
        EXPECT_NEAR(Position().z, c.expected.z, 0.01f);
    }
}

TEST_F(CameraFollowTest, ViewsEaseTowardsTheirPositionAndAnglesAndALockStopsEverything) {
    follow->SetMode(Mode::Player);
    const engine::Vector3 start = Position();
    app.StepSeconds(0.2f);
    const engine::Vector3 early = Position();
    // This check rules out a camera that stands still, and the next one rules out a camera that
    // jumps straight to its goal.
    EXPECT_GT(glm::length(early - start), 0.0f);
    EXPECT_GT(glm::length(early - engine::Vector3(-5.0f, 12.0f, -4.0f)), 0.1f) << "an eased move, not a jump";
    app.StepSeconds(20.0f);
    EXPECT_NEAR(glm::length(Position() - engine::Vector3(-5.0f, 12.0f, -4.0f)), 0.0f, 0.01f);
    const engine::Vector3 angles = follow->GetTransform().EulerAngles();
    EXPECT_NEAR(angles.x, 20.0f, 0.05f);
    EXPECT_NEAR(angles.y, 15.0f, 0.05f);

    // The Merge view lies about 6 units away from the Player view, so any easing during the two
    // locked seconds would show clearly.
    follow->cameraLock = true;
    follow->SetMode(Mode::Merge);
    app.StepSeconds(2.0f);
    EXPECT_NEAR(glm::length(Position() - engine::Vector3(-5.0f, 12.0f, -4.0f)), 0.0f, 0.01f);
}

// Uses a second camera because the fixture's own has already woken without particles, and the
// hiding happens on waking.
TEST_F(CameraFollowTest, ParticlesShowOnlyWhenAsked) {
    engine::GameObject& particles = engine::GameObject::Create("Confetti");
    engine::GameObject& object = engine::GameObject::Create("Second Camera");
    object.SetActive(false);  // wakes once its scene fields are set, as a loaded camera does
    CameraFollow& second = object.AddComponent<CameraFollow>();
    second.particles = &particles;
    object.SetActive(true);
    EXPECT_FALSE(particles.ActiveSelf()) << "hidden when the camera wakes";
    second.SetParticles();
    EXPECT_TRUE(particles.ActiveSelf());
}
