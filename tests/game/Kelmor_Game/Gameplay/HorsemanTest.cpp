#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Find.h"
#include "engine/ui/Button.h"
#include "game/Kelmor_Game/Castle.h"
#include "game/Kelmor_Game/Gameplay/GreyFade.h"
#include "game/Kelmor_Game/Gameplay/HorseAnimator.h"
#include "game/Kelmor_Game/Gameplay/MoveHorsePoint.h"
#include "game/Scenes/CastleTemplate.h"
#include "game/Scenes/HorsemanTemplate.h"
#include "tests/game/Kelmor_Game/BattleFixture.h"

namespace battletest {
namespace {

using Kelmor_Game::Castle;
using Kelmor_Game::Gameplay::HorseAnimator;
using Scenes::Figures::Team;

/// A leg bone's local rotation: it changes from frame to frame while the horse walks.
engine::Quaternion LegPose(const HorseAnimator& horse) {
    const engine::Transform* leg = horse.GetGameObject().GetTransform().Find("Body/FrontLeftLeg");
    EXPECT_NE(leg, nullptr);
    return leg ? leg->LocalRotation() : engine::Quaternion();
}

struct Horseman : BattleFixture {
    HorseAnimator& horse =
        Scenes::HorsemanTemplate::Build(3, Team::Enemy, *enemy->persons, {12.0f, 0.0f, 5.0f});
};

TEST_F(Horseman, TheHorseOfADeadRiderStopsMovingAndTurnsGrey) {
    StartBattle();
    ASSERT_TRUE(horse.arrowman->isOnHorse);
    horse.Play(true);
    app.StepSeconds(0.5f);
    const engine::Quaternion walking = LegPose(horse);
    app.StepSeconds(0.2f);
    EXPECT_NE(LegPose(horse), walking) << "a horse with a living rider walks";

    horse.arrowman->man->Death();
    app.Step();
    const engine::Quaternion frozen = LegPose(horse);
    app.StepSeconds(1.0f);
    EXPECT_EQ(LegPose(horse), frozen);
    EXPECT_FALSE(horse.animator->Enabled());
    app.StepSeconds(4.0f);
    for (const auto& renderer : horse.renderers)
        EXPECT_EQ(renderer->DrawColor(), Kelmor_Game::Gameplay::DeadGrey);
}

TEST_F(Horseman, AHorsemanLedToAPointRidesThereAtHisOwnHeightWalkingThenStands) {
    engine::GameObject& point = engine::GameObject::Create("Point");
    point.GetTransform().SetPosition({6.0f, 3.0f, -2.0f});
    engine::Transform& place = *horse.GetGameObject().GetTransform().Parent();
    auto& ride = place.GetGameObject().AddComponent<Kelmor_Game::Gameplay::MoveHorsePoint>();
    ride.point = &point.GetTransform();
    ride.moveTime = 2.0f;
    ride.animator = &horse;
    app.Step();
    EXPECT_TRUE(horse.animator->GetBool(HorseAnimator::WalkKey()));
    app.StepSeconds(ride.moveTime);
    EXPECT_NEAR(glm::distance(place.Position(), engine::Vector3(6.0f, 0.0f, -2.0f)), 0.0f, 1e-3f);
    EXPECT_FALSE(horse.animator->GetBool(HorseAnimator::WalkKey())) << "he stands once there";
}

/// The shipped castle beside the fixture's enemy, with a stand-in for the level's Start button.
struct CastleRide : BattleFixture {
    CastleRide() {
        startButton =
            &engine::GameObject::Create(Scenes::CastleTemplate::StartButton).AddComponent<engine::Button>();
        settings.moveDuration = 2.0f;
        settings.horsemen = {{2, {-5.0f, 0.0f, 6.0f}}, {4, {-7.0f, 0.0f, 4.5f}}};
        Scenes::CastleTemplate::Build(settings, *enemy);
        castle = engine::FindObjectOfType<Castle>();
        app.Step();
    }
    std::vector<engine::Vector3> Places() const {
        std::vector<engine::Vector3> places;
        for (const auto& horse : castle->horses)
            places.push_back(horse->GetGameObject().GetTransform().Parent()->Position());
        return places;
    }
    Scenes::CastleSettings settings;
    engine::Button* startButton = nullptr;
    Castle* castle = nullptr;
};

TEST_F(CastleRide, HorsemenWaitInsideTheGateUntilStartThenStandAtTheirPlacesAfterTheRide) {
    ASSERT_NE(castle, nullptr);
    ASSERT_EQ(castle->horses.size(), 2u);
    const engine::Vector3 gate = castle->point->Position();
    app.StepSeconds(1.0f);
    for (const engine::Vector3& at : Places()) EXPECT_EQ(at, gate) << "nobody rides out before Start";

    startButton->onClick.Invoke();
    EXPECT_TRUE(player->Locker()) << "no shot while the horsemen ride";
    app.StepSeconds(settings.moveDuration);
    const engine::Vector3 foot = enemy->GetGameObject().GetTransform().Position();
    const std::vector<engine::Vector3> places = Places();
    for (size_t i = 0; i < places.size(); ++i) {
        const engine::Vector3 expected = foot + settings.horsemen[i].place;
        EXPECT_NEAR(places[i].x, expected.x, 1e-3f);
        EXPECT_NEAR(places[i].z, expected.z, 1e-3f);
    }
    const engine::Quaternion open = engine::math::Euler({0.0f, -90.0f, 0.0f});
    EXPECT_NEAR(std::abs(glm::dot(castle->door->LocalRotation(), open)), 1.0f, 1e-4f)
        << "the door swung open";

    app.StepSeconds(3.0f);
    EXPECT_FALSE(castle->Riding());
    EXPECT_FALSE(player->Locker()) << "the player aims once the horsemen are in place";
    startButton->onClick.Invoke();
    app.StepSeconds(1.0f);
    EXPECT_EQ(Places(), places) << "a second press sends nobody back";
}

}  // namespace
}  // namespace battletest
