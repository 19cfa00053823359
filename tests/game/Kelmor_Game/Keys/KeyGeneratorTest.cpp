#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "game/Kelmor_Game/Gameplay/Arrow.h"
#include "game/Kelmor_Game/Keys/BaloonKey.h"
#include "game/Kelmor_Game/Keys/KeyGenerator.h"
#include "game/Kelmor_Game/UI/UIKeyCounter.h"
#include "game/Scenes/KeyBalloonTemplate.h"
#include "game/Template/Managers/GameContext.h"
#include "tests/game/Kelmor_Game/BattleFixture.h"

namespace battletest {
namespace {

using Kelmor_Game::Keys::BaloonKey;
using Kelmor_Game::Keys::KeyGenerator;
using Template::Managers::GameContext;
using Template::Scriptable::Prefs;

/// The key draw of a level in a battle with the shipped key balloon.
struct KeyDraw : BattleFixture {
    KeyDraw() {
        Scenes::KeyBalloonTemplate::Register();
        gameData->enableKeysSpawn = true;
        gameData->keysOptions.keyTemplate = std::string(Scenes::KeyBalloonTemplate::Name);
    }

    /// Opens level `index` holding `keys` with a generator of `points` points whose draw has
    /// `chance`; the key balloon it placed, if any.
    engine::GameObject* Open(int index, float chance, int keys = 0, int points = 2) {
        if (generator) {
            if (engine::GameObject* key = generator->Key()) engine::Destroy(*key);
            engine::Destroy(generator->GetGameObject());
            app.Step();
        }
        gameData->main.saves->SetPref(Prefs::Level, index);
        gameData->main.saves->SetPref(Prefs::KeysCount, keys);
        gameData->keysOptions.chance = chance;
        generator = &engine::GameObject::Create("Key Generator").AddComponent<KeyGenerator>();
        for (int i = 0; i < points; ++i) {
            engine::GameObject& point = engine::GameObject::Create("Point");
            point.GetTransform().SetPosition({static_cast<float>(i) * 5.0f, 12.0f, 0.0f});
            generator->points.emplace_back(&point.GetTransform());
        }
        app.Step();
        return generator->Key();
    }

    /// The draw's streak: yes and no outcomes in a row.
    std::array<int, 2> Streak() const {
        const auto& streaks = GameContext::Get().randomStreaks;
        const auto found = streaks.find(KeyGenerator::DrawName);
        return found == streaks.end() ? std::array<int, 2>{0, 0} : found->second;
    }

    KeyGenerator* generator = nullptr;
};

TEST_F(KeyDraw, ARestartShowsTheKeyAgainAndANewLevelDrawsAfresh) {
    ASSERT_NE(Open(4, 1.0f), nullptr) << "a sure draw places the key";
    EXPECT_EQ(Streak()[0], 1);
    EXPECT_NE(Open(4, 0.0f), nullptr) << "the restart of that level offers its key without a draw";
    EXPECT_EQ(Streak()[0], 1);
    EXPECT_EQ(Open(5, 0.0f), nullptr) << "the next level draws, and the draw says no";
    EXPECT_EQ(Streak()[1], 1);
}

TEST_F(KeyDraw, NoKeyIsPlacedForAFullRowOrWithoutPoints) {
    struct Case {
        int keys;
        int points;
        bool placed;
    };
    for (const Case c : {Case{2, 2, true}, Case{3, 2, false}, Case{4, 2, false}, Case{0, 0, false}}) {
        SCOPED_TRACE(testing::Message() << c.keys << " keys held, " << c.points << " points");
        GameContext::Get().level = -1;
        EXPECT_EQ(Open(1, 1.0f, c.keys, c.points) != nullptr, c.placed);
    }
}

/// A level with its key balloon in the air, the key row and a camera for the key's flight.
struct KeyBalloon : KeyDraw {
    KeyBalloon() {
        engine::GameObject& camera = engine::GameObject::Create("Camera");
        camera.SetTag("MainCamera");
        camera.AddComponent<engine::Camera>();
        camera.GetTransform().SetPosition({0.0f, 10.0f, -30.0f});
        counter = &engine::GameObject::Create("Key Counter").AddComponent<Kelmor_Game::UI::UIKeyCounter>();
        counter->keys.resize(3);
        key = Open(1, 1.0f);
        counter->StartObject();
    }

    /// An arrow of `archer` touching the key balloon; true while it still flies.
    bool Shoot(Kelmor_Game::Gameplay::ArrowmanData& archer, bool isEnemy) {
        Kelmor_Game::Gameplay::Arrow* arrow = pool->GetArrow(0, 0);
        arrow->GetTransform().SetPosition(key->GetTransform().Position());
        arrow->Init({1.0f, 0.0f}, archer.GetMan(), isEnemy);
        arrow->OnTouch(*key->GetComponent<BaloonKey>()->collider);
        return arrow->actived;
    }

    Kelmor_Game::UI::UIKeyCounter* counter = nullptr;
    engine::GameObject* key = nullptr;
};

TEST_F(KeyBalloon, ThePlayersArrowReleasesTheKeyIntoItsSlotAndFliesOn) {
    auto& mine = AddArcher(*player, {-15.0f, 0.0f, 0.0f});
    auto& theirs = AddArcher(*enemy, {15.0f, 0.0f, 0.0f});
    ASSERT_NE(key, nullptr);
    StartBattle();
    const engine::Handle<engine::GameObject> balloon = key;
    EXPECT_TRUE(Shoot(theirs, true));
    EXPECT_FALSE(key->GetComponent<BaloonKey>()->executed) << "the enemy's arrow passes the key";
    EXPECT_TRUE(Shoot(mine, false));
    EXPECT_TRUE(key->GetComponent<BaloonKey>()->executed);
    app.StepSeconds(3.0f);
    EXPECT_TRUE(counter->isKeyAdded) << "the key reached its slot";
    EXPECT_EQ(balloon.Get(), nullptr) << "the emptied balloon is gone";
    EXPECT_EQ(Counter(Prefs::KeysCount), 0) << "it counts only when the level is won";
}

}  // namespace
}  // namespace battletest
