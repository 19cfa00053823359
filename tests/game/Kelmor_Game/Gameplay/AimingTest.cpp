#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/render/Screen.h"
#include "tests/game/Kelmor_Game/BattleFixture.h"

namespace battletest {
namespace {

using Kelmor_Game::Trajectory;
using Kelmor_Game::Gameplay::Player_Bastion;

struct DragCase {
    const char* name;
    // A pointer below the press therefore has the smaller y, and pulling it down must give an
    // upward force.
    engine::Vector2 pointer;  // the press is at (600, 600); y grows upward
    engine::Vector2 force;
    // Opposite in sign to the shot's slope: an upward force goes with -90 and a downward one with
    // 90.
    float angle;
};

TEST(PlayerDrag, ForceAndAngleFollowTheSlingRules) {
    engine::TestApp app;
    engine::Screen::SetSize(1242, 2208);  // a phone's screen: drags count in its own pixels
    Player_Bastion bastion;
    bastion.startPoint = {600.0f, 600.0f};
    bastion.forceSence = 30.0f;  // 30 % of 1242 px = 372.6 px gives full power
    const float full = 372.6f;
    const DragCase cases[] = {
        {"equal points shoot with no force", {600.0f, 600.0f}, {0.0f, 0.0f}, -90.0f},
        {"half a full drag straight down gives half the upward force",
         {600.0f, 600.0f - full / 2},
         {0.0f, 20.0f},
         -90.0f},
        {"a drag past full power is clamped to full power",
         {600.0f, 600.0f - 3 * full},
         {0.0f, 40.0f},
         -90.0f},
        {"a flat pull back gives full forward force", {600.0f - full, 600.0f}, {20.0f, 0.0f}, 0.0f},
        {"a pull toward the enemy still shoots forward", {600.0f + full, 600.0f}, {20.0f, 0.0f}, 0.0f},
        {"a pull straight up aims straight down", {600.0f, 600.0f + full}, {0.0f, -40.0f}, 90.0f},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::Vector2 force = bastion.ForceAt(c.pointer);
        EXPECT_NEAR(force.x, c.force.x, 1e-3f);
        EXPECT_NEAR(force.y, c.force.y, 1e-3f);
        EXPECT_NEAR(bastion.AngleAt(c.pointer), c.angle, 1e-3f);
    }
}

// Phones count drags in their own pixels; a smaller window as if stretched to the smallest phone's.
TEST(PlayerDrag, FullPowerIsTheSameShareOfAnySmallWindow) {
    struct Case {
        int width;
        int height;
        float scale;
    };
    const Case cases[] = {{1080, 2340, 1.0f}, {1242, 2208, 1.0f}, {1440, 3120, 1.0f},
                          {540, 960, 2.0f},   {960, 540, 2.0f},   {720, 1280, 1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        EXPECT_FLOAT_EQ(Player_Bastion::DragScale(c.width, c.height), c.scale);
    }
    engine::TestApp app;
    engine::Screen::SetSize(540, 960);
    Player_Bastion bastion;
    bastion.startPoint = {300.0f, 500.0f};
    bastion.forceSence = 30.0f;
    const float full = bastion.FullDragPixels();
    EXPECT_NEAR(full / 540.0f, 372.6f / 1080.0f, 1e-4f) << "the share of a 1080-pixel phone's width";
    EXPECT_NEAR(bastion.PowerAt({300.0f, 500.0f - full}), 1.0f, 1e-4f);
    EXPECT_NEAR(bastion.PowerAt({300.0f, 500.0f - full / 2}), 0.5f, 1e-4f);
}

TEST(PlayerDrag, TheHorizontalForceTakesTheSignOfTheForwardLimit) {
    engine::TestApp app;
    Player_Bastion bastion;
    bastion.maxForce = {-20.0f, 40.0f};
    bastion.startPoint = {600.0f, 600.0f};
    for (float dx : {-300.0f, 300.0f}) {
        SCOPED_TRACE(dx);
        EXPECT_LT(bastion.ForceAt({600.0f + dx, 500.0f}).x, 0.0f);
    }
}

TEST(TrajectoryDots, ShrinkLinearlyUntilTheMinimumAndAreBuiltOnce) {
    engine::TestApp app;
    engine::GameObject& root = engine::GameObject::Create("Trajectory");
    engine::GameObject& dots = engine::GameObject::Create("Dots");
    Trajectory& preview = root.AddComponent<Trajectory>();
    preview.dotsParent = &dots;
    preview.dotsNumber = 10;
    preview.dotMaxScale = 1.0f;
    preview.dotMinScale = 0.45f;
    preview.PrepareDots();
    // The scale drops by 1/10 per dot, one over dotsNumber. The sixth dot, at 0.5, is still above
    // the 0.45 minimum, so one more step lands on 0.4, and that value then holds for the rest.
    const float expected[] = {1.0f, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.4f, 0.4f, 0.4f};
    ASSERT_EQ(preview.GetDots().size(), 10u);
    for (size_t i = 0; i < 10; ++i)
        EXPECT_NEAR(preview.GetDots()[i]->LocalScale().x, expected[i], 1e-5f) << i;
    // Kept to compare addresses: a second PrepareDots must leave the same dots in place, not build
    // equal ones or add ten more children.
    const engine::Transform* first = preview.GetDots()[0].Get();
    preview.PrepareDots();
    EXPECT_EQ(preview.GetDots().size(), 10u);
    EXPECT_EQ(preview.GetDots()[0].Get(), first);
    EXPECT_EQ(dots.GetTransform().ChildCount(), 10);
}

TEST(TrajectoryDots, WithoutForceFallStraightDownFromTheStart) {
    engine::TestApp app;
    engine::GameObject& root = engine::GameObject::Create("Trajectory");
    engine::GameObject& dots = engine::GameObject::Create("Dots");
    Trajectory& preview = root.AddComponent<Trajectory>();
    preview.dotsParent = &dots;
    preview.dotsNumber = 5;
    preview.dotSpacing = 0.2f;
    preview.PrepareDots();
    const engine::Vector3 start{1.0f, 5.0f, -2.0f};
    preview.UpdateDots(start, {0.0f, 0.0f});
    // Length of the gravity vector, so g is positive and the drop has to be subtracted below.
    const float g = glm::length(engine::Physics::Gravity2D());
    for (size_t i = 0; i < 5; ++i) {
        // The first dot sits one spacing after the launch, not on the start point. The second is
        // at t = 0.4 s and has dropped 0.5 * g * 0.16 = 0.08 g.
        const float t = 0.2f * static_cast<float>(i + 1);
        const engine::Vector3 at = preview.GetDots()[i]->Position();
        EXPECT_NEAR(at.x, 1.0f, 1e-4f);
        EXPECT_NEAR(at.y, 5.0f - 0.5f * g * t * t, 1e-4f);
        EXPECT_NEAR(at.z, -2.0f, 1e-4f);
    }
}

TEST_F(BattleFixture, APressAndReleaseOnTheSameSpotShootsAndADragOnTheUIDoesNot) {
    AddArcher(*player, {-15.0f, 0.0f, 0.0f});
    AddArcher(*enemy, {15.0f, 0.0f, 0.0f});
    StartBattle();
    Player_Bastion::canvasRaycaster() = [](engine::Vector2 at) { return at.y > 1000.0f; };
    player->Init();
    app.Press({500.0f, 1100.0f});
    app.Drag({300.0f, 700.0f});
    app.Release();
    EXPECT_FALSE(player->IsThrowed) << "a press on the UI never aims";
    EXPECT_FALSE(player->trajectory->dotsParent->ActiveSelf());
    app.Press({500.0f, 500.0f});
    EXPECT_TRUE(player->trajectory->dotsParent->ActiveSelf());
    app.Release();
    EXPECT_TRUE(player->IsThrowed);
    EXPECT_EQ(player->currentForce, engine::Vector2(0.0f));
    EXPECT_FALSE(player->mans->throwedArrows.empty());
}

TEST_F(BattleFixture, APointerHeldWhenTheTurnBeginsMustLiftFirst) {
    AddArcher(*player, {-15.0f, 0.0f, 0.0f});
    AddArcher(*enemy, {15.0f, 0.0f, 0.0f});
    StartBattle();
    // Pressed before Init, so the turn opens with the pointer already down and the bastion goes
    // into its wait state.
    app.Press({500.0f, 500.0f});
    player->Init();
    EXPECT_TRUE(player->GetWait());
    app.Drag({300.0f, 300.0f});
    EXPECT_FALSE(player->trajectory->dotsParent->ActiveSelf());
    // This lift ends the wait but throws nothing, because the held press never started an aim.
    app.Release();
    EXPECT_FALSE(player->GetWait());
    EXPECT_FALSE(player->IsThrowed);
    app.Press({500.0f, 500.0f});
    // The same drag that was ignored above now aims: 200 px left and 200 px down give a force
    // forward and up.
    app.Drag({300.0f, 300.0f});
    EXPECT_TRUE(player->trajectory->dotsParent->ActiveSelf());
    EXPECT_GT(player->currentForce.x, 0.0f);
    EXPECT_GT(player->currentForce.y, 0.0f);
    app.Release();
    EXPECT_TRUE(player->IsThrowed);
}

}  // namespace
}  // namespace battletest
