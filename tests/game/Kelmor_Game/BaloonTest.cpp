#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Templates.h"
#include "game/Kelmor_Game/Baloon.h"
#include "game/Kelmor_Game/Gameplay/Arrow.h"
#include "game/Kelmor_Game/Keys/BaloonKey.h"
#include "game/Kelmor_Game/Keys/KeyGenerator.h"
#include "game/Scenes/BalloonTemplate.h"
#include "game/Scenes/KeyBalloonTemplate.h"
#include "tests/game/Kelmor_Game/BattleFixture.h"

namespace battletest {
namespace {

using Kelmor_Game::Baloon;
using Kelmor_Game::Gameplay::Arrow;
using Template::Scriptable::Prefs;

/// Enemy balloons over a ground, above the enemy's crew, and the player's archer that shoots them.
struct Balloons : BattleFixture {
    Balloons() {
        engine::GameObject& ground = engine::GameObject::Create("Ground");
        ground.GetTransform().SetPosition({0.0f, -5.0f, 0.0f});
        ground.AddComponent<engine::BoxCollider>(engine::Vector3(80.0f, 10.0f, 30.0f));
        shooter = &AddArcher(*player, {-15.0f, 0.0f, 0.0f});
    }

    /// A balloon of the enemy's crew with its middle at `at`.
    Baloon& AddBalloon(engine::Vector3 at) {
        Baloon& balloon = Scenes::BalloonTemplate::BuildOne(Scenes::BalloonSettings{});
        balloon.GetTransform().SetPosition(at);
        balloon.GetTransform().SetParent(&enemy->GetGameObject().GetTransform());
        return balloon;
    }

    /// A player's arrow that touches `balloon`'s envelope.
    void Hit(Baloon& balloon) {
        Arrow* arrow = pool->GetArrow(0, 0);
        ASSERT_NE(arrow, nullptr);
        arrow->GetTransform().SetPosition(balloon.GetTransform().Position() +
                                          engine::Vector3(-1.9f, 0.0f, 0.0f));
        arrow->Init({1.0f, 0.0f}, shooter->GetMan(), false);
        arrow->OnTouch(*balloon.GetGameObject().GetComponentInChildren<engine::SphereCollider>());
    }

    float Deflation(const Baloon& balloon) const { return balloon.baloon->GetBlendShapeWeight(0); }

    Kelmor_Game::Gameplay::ArrowmanData* shooter = nullptr;
};

TEST_F(Balloons, AHitBalloonRisesThenDeflatesOnceAndSinks) {
    Baloon& balloon = AddBalloon({10.0f, 12.0f, 0.0f});
    StartBattle();
    Hit(balloon);
    EXPECT_TRUE(balloon.inited);
    EXPECT_GT(balloon.body->Velocity().y, 0.0f) << "a short rise first";
    app.StepSeconds(0.5f);
    const float halfway = Deflation(balloon);
    EXPECT_GT(halfway, 30.0f);
    EXPECT_LT(halfway, 70.0f);
    Hit(balloon);
    app.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(Deflation(balloon), 100.0f) << "the second arrow does not start the deflation over";
    EXPECT_EQ(Counter(Prefs::BalloonsDead), 1);
    EXPECT_LT(balloon.GetTransform().Position().y, 12.0f) << "it sinks";
    EXPECT_FALSE(balloon.man->IsDeath()) << "its archer rides it down";
}

TEST_F(Balloons, ItExplodesWhereItLandsAndTakesItsArcherButNotOnAProjectile) {
    Baloon& balloon = AddBalloon({15.0f, 7.0f, 0.0f});
    auto& near = AddArcher(*enemy, {17.0f, 0.0f, 0.0f}, 1);
    // A spent projectile with a solid body lying on the enemy's side, right under the balloon.
    engine::GameObject& spentArrow = engine::GameObject::Create("Spent Axe");
    spentArrow.GetTransform().SetPosition({15.0f, 1.0f, 0.0f});
    spentArrow.AddComponent<engine::BoxCollider>(engine::Vector3(2.0f, 0.4f, 2.0f));
    spentArrow.AddComponent<Arrow>();
    StartBattle();
    const size_t crew = enemy->mans->Arrowmans.size();
    Hit(balloon);
    app.StepSeconds(3.0f);
    EXPECT_FALSE(balloon.isDestroyed) << "resting on a projectile is no landing";
    engine::Destroy(spentArrow);
    app.StepSeconds(2.0f);
    ASSERT_TRUE(balloon.isDestroyed);
    EXPECT_TRUE(balloon.man->IsDeath());
    EXPECT_TRUE(near.GetMan()->IsDeath()) << "the charge blasts the enemy's crew around it";
    EXPECT_EQ(enemy->mans->Arrowmans.size(), crew - 2);
    app.StepSeconds(Baloon::RemoveSeconds);
    EXPECT_FALSE(balloon.GetGameObject().ActiveSelf());
}

TEST_F(Balloons, TheKeyCannotBeHitWhileABalloonSinks) {
    Scenes::KeyBalloonTemplate::Register();
    auto& generator =
        engine::GameObject::Create("Key Generator").AddComponent<Kelmor_Game::Keys::KeyGenerator>();
    for (const bool released : {false, true}) {
        SCOPED_TRACE(released ? "the key released meanwhile" : "the key still there");
        Baloon& balloon = AddBalloon({10.0f, 8.0f, released ? 6.0f : -6.0f});
        engine::GameObject* key =
            engine::Templates::Spawn(Scenes::KeyBalloonTemplate::Name, {0.0f, 12.0f, 0.0f});
        ASSERT_NE(key, nullptr);
        generator.keyObject = key;
        auto* balloonKey = key->GetComponent<Kelmor_Game::Keys::BaloonKey>();
        StartBattle();
        balloon.Init();
        EXPECT_FALSE(balloonKey->collider->Enabled());
        if (released) balloonKey->executed = true;
        app.StepSeconds(3.0f);
        ASSERT_TRUE(balloon.isDestroyed);
        EXPECT_EQ(balloonKey->collider->Enabled(), !released);
        engine::Destroy(*key);
    }
}

}  // namespace
}  // namespace battletest
