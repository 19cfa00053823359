#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Find.h"
#include "engine/testing/TestApp.h"
#include "game/Kelmor_Game/Gameplay/Arrow.h"
#include "game/Kelmor_Game/Gameplay/Arrowman.h"
#include "game/Kelmor_Game/Gameplay/ArrowmanData.h"
#include "game/Scenes/GameScenes.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"
#include "game/Template/Scriptable/GameDataObject.h"

namespace {

using Template::Managers::GameManager;
using Template::Managers::LevelManager;

/// FNV-1a over the values that make up a battle's state.
struct StateHash {
    std::uint64_t value = 1469598103934665603ull;
    void Add(std::int64_t v) {
        for (int i = 0; i < 8; ++i) {
            value ^= static_cast<std::uint64_t>((v >> (8 * i)) & 0xff);
            value *= 1099511628211ull;
        }
    }
    void Add(const engine::Vector3& p) {
        for (int i = 0; i < 3; ++i) Add(static_cast<std::int64_t>(std::lround(p[i] * 1000.0f)));
    }
};

/// Plays two turns of each side of the first level with a fixed seed and a scripted drag.
std::uint64_t PlayScriptedBattle() {
    engine::TestApp app(2024);
    Scenes::GameScenes::RegisterAll();
    // A player past the aiming lessons: the script aims where no ghost guides it.
    Template::Scriptable::GameDataObject::GetData(true)->main.saves->SetPref(
        Template::Scriptable::Prefs::TutorEnd, true);
    EXPECT_TRUE(app.Load("Level1"));
    app.Step(2);
    LevelManager& level = *GameManager::CurrentLevel();
    level.InitMans();
    level.gameStage = LevelManager::GameStage::Game;
    for (int volley = 0; volley < 2; ++volley) {
        app.Step();
        app.Press({400.0f, 600.0f});
        app.Drag({-60.0f + 30.0f * static_cast<float>(volley), 390.0f}, 20);
        app.Step(40);
        app.Release();
        app.StepSeconds(9.0f);
    }
    // Objects are hashed one by one and then in sorted order: the search order of a
    // scene is not part of its state.
    std::vector<std::uint64_t> parts;
    std::vector<Kelmor_Game::Gameplay::Arrowman*> archers;
    engine::FindObjectsOfType(archers, true);
    for (auto* archer : archers) {
        StateHash one;
        one.Add(archer->GetGameObject().GetTransform().Position());
        one.Add(archer->data->Health());
        parts.push_back(one.value);
    }
    std::vector<Kelmor_Game::Gameplay::Arrow*> arrows;
    engine::FindObjectsOfType(arrows, true);
    for (auto* arrow : arrows) {
        StateHash one;
        one.Add(arrow->GetGameObject().GetTransform().Position());
        parts.push_back(one.value);
    }
    std::sort(parts.begin(), parts.end());
    StateHash hash;
    for (std::uint64_t part : parts) hash.Add(static_cast<std::int64_t>(part));
    hash.Add(level.enemyTurns);
    hash.Add(static_cast<int>(level.turn));
    for (auto key : {Template::Scriptable::Prefs::EnemyKilled, Template::Scriptable::Prefs::HeadShotsCount})
        hash.Add(GameManager::GameData()->main.saves->GetPref(key).AsInt());
    return hash.value;
}

TEST(BattleDeterminism, AScriptedBattleEndsInTheStateThisBuildAlwaysReaches) {
    // A change of the battle's rules, tuning or physics moves this value on purpose: check the
    // new battle by eye, then put its value here. A value that changes from run to run is a fault.
    // The value holds with the shipped data folder (TOLVENAR_DATA_DIR, as CTest sets it).
    constexpr std::uint64_t expected = 9846099287972181766ull;
    EXPECT_EQ(PlayScriptedBattle(), expected);
    EXPECT_EQ(PlayScriptedBattle(), expected) << "nothing of one battle may carry over into the next";
}

}  // namespace
