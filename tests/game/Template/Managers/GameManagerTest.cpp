#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Find.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/services/AnalyticsSink.h"
#include "engine/testing/LogCapture.h"
#include "game/Template/Managers/BossLevelManager.h"
#include "tests/game/AnalyticsFile.h"
#include "tests/game/Template/Managers/SpineScenes.h"

using gametest::CountingBastion;
using gametest::Journal;
using Template::Managers::GameManager;
using Template::Managers::GameStage;
using Template::Managers::LevelManager;
using Template::Scriptable::Prefs;
using Template::Scriptable::PrefValue;

namespace {

class GameManagerTest : public gametest::SpineScenes {
protected:
    int Stored(Prefs key) {
        Template::Scriptable::SavesDataObjectJson reread;
        return reread.GetPref(key).AsInt();
    }
    LevelManager& Level() { return *GameManager::CurrentLevel(); }
    CountingBastion& PlayerBastion() { return static_cast<CountingBastion&>(*Level().Player()); }
    CountingBastion& EnemyBastion() { return static_cast<CountingBastion&>(*Level().Enemy()); }
};

}  // namespace

TEST_F(GameManagerTest, WithoutTapToStartTheGameStartsDuringTheManagersWake) {
    LoadLevel();
    EXPECT_EQ(GameManager::GameStage(), GameStage::Game);
    EXPECT_EQ(journal.front(), "awake in Game") << "StartGame fired before any other object woke";
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "StartGame"), 0);
    EXPECT_EQ(Store().GetPref(Prefs::StartsCount), PrefValue(1)) << "counted when the manager starts";
    EXPECT_NE(GameManager::Instance(), nullptr);
    EXPECT_EQ(GameManager::GameData(), gameData);
    EXPECT_EQ(&GameManager::Instance()->data->levelList, &gameData->main.levelList);
}

TEST_F(GameManagerTest, WithTapToStartTheFirstHeldPointerStartsTheLevel) {
    gameData->main.startByTap = true;
    LoadLevel();
    app.Step(5);
    EXPECT_EQ(GameManager::GameStage(), GameStage::StartWait);
    EXPECT_EQ(Store().GetPref(Prefs::StartsCount), PrefValue(0));
    app.Press({100.0f, 200.0f});
    EXPECT_EQ(GameManager::GameStage(), GameStage::Game);
    EXPECT_EQ(
        Journal(journal.begin(), journal.begin() + 4),
        (Journal{"awake in StartWait", "second:StartObject", "first:StartObject", "custom:StartObject"}))
        << "the Initer starts its lists in order";
    const auto tap = std::find(journal.begin(), journal.end(), "TapToPlayUI");
    ASSERT_NE(tap, journal.end());
    EXPECT_EQ(*std::next(tap), "StartGame");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "StartGame"), 1);
    for (auto update = std::find(journal.begin(), journal.end(), "first:UpdateObject");
         update != journal.end(); update = std::find(update + 3, journal.end(), "first:UpdateObject")) {
        ASSERT_GE(std::distance(update, journal.end()), 3);
        EXPECT_EQ(Journal(update, update + 3),
                  (Journal{"first:UpdateObject", "second:UpdateObject", "custom:UpdateObject"}))
            << "per-frame hooks run in subscription order";
    }
    EXPECT_EQ(Store().GetPref(Prefs::StartsCount), PrefValue(1));
    EXPECT_FLOAT_EQ(GameManager::Instance()->playedTime, engine::Time::GameTime()) << "the tap's frame";
    app.Step(3);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "StartGame"), 1)
        << "holding on does not start again";
}

TEST_F(GameManagerTest, TheLevelStartIsReportedOneSecondLaterWithTheStoredValues) {
    Store().SetPref(Prefs::Level, 2);
    Store().SetPref(Prefs::GameCompleted, true);
    LoadLevel();
    app.StepSeconds(0.9f);
    EXPECT_TRUE(ReadAnalyticsFile(app.DataFolder()).empty());
    Store().SetPref(Prefs::CompletedLevels, 7);  // read when the report is sent
    app.StepSeconds(0.2f);
    const std::vector<nlohmann::ordered_json> events = ReadAnalyticsFile(app.DataFolder());
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].dump(), R"({"event":"level_start","params":{"level_number":7,"level_name":"L2",)"
                                R"("level_count":1,"level_random":true,"level_type":"normal"}})");
}

TEST_F(GameManagerTest, EndingALevelMovesToEndWaitAndReportsTheFinish) {
    LoadLevel();
    app.StepSeconds(3.0f);
    engine::LogCapture log;
    GameManager::OnLevelEnd(true);
    EXPECT_EQ(GameManager::GameStage(), GameStage::EndWait);
    EXPECT_EQ(journal.back(), "EndGame");
    EXPECT_TRUE(log.Contains("Win Event exec"));
    GameManager::OnLevelEnd(false);
    EXPECT_TRUE(log.Contains("Loose Event exec"));
    const std::vector<nlohmann::ordered_json> events = ReadAnalyticsFile(app.DataFolder());
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].dump(),
              R"({"event":"level_finish","params":{"level_number":1,"level_name":"L0",)"
              R"("level_count":1,"level_random":false,"level_type":"normal","result":"win","time":3}})");
    EXPECT_EQ(events[2]["params"]["result"], "lose");
}

TEST_F(GameManagerTest, NextTurnSwitchesBastionsAndCountsEnemyTurnsOnlyInTheGameStage) {
    gameData->main.startByTap = true;
    LoadLevel();
    EXPECT_EQ(PlayerBastion().turnsStarted, 1) << "the level manager starts the player's turn";
    EXPECT_FALSE(PlayerBastion().IsThrowed);
    int changes = 0;
    int playerTurns = 0;
    struct Count {
        int* value;
        void Add() { ++*value; }
    } changed{&changes}, player{&playerTurns};
    Level().OnChangeTurn += Template::Tweaks::Event<>::Listener::BindRaw<&Count::Add>(changed);
    Level().OnPlayerTurn += Template::Tweaks::Event<>::Listener::BindRaw<&Count::Add>(player);

    struct Step {
        GameStage stage;
        LevelManager::Turn turn;
        int enemyTurns;
    };
    const Step steps[] = {
        {GameStage::StartWait, LevelManager::Turn::Enemy, 0},
        {GameStage::StartWait, LevelManager::Turn::Player, 0},
        {GameStage::Game, LevelManager::Turn::Enemy, 1},
        {GameStage::Game, LevelManager::Turn::Player, 1},
        {GameStage::EndWait, LevelManager::Turn::Enemy, 1},
    };
    for (const Step& step : steps) {
        GameManager::GameStage() = step.stage;
        Level().NextTurn();
        EXPECT_EQ(Level().turn, step.turn);
        EXPECT_EQ(Level().enemyTurns, step.enemyTurns);
        EXPECT_EQ(PlayerBastion().Enabled(), step.turn == LevelManager::Turn::Player);
        EXPECT_EQ(EnemyBastion().Enabled(), step.turn == LevelManager::Turn::Enemy);
    }
    EXPECT_EQ(PlayerBastion().turnsStarted, 3);
    EXPECT_EQ(EnemyBastion().turnsStarted, 3);
    EXPECT_EQ(changes, 5);
    EXPECT_EQ(playerTurns, 2);

    Level().InitMans();
    EXPECT_EQ(PlayerBastion().crewsCollected, 1);
    EXPECT_EQ(EnemyBastion().crewsCollected, 1);
    EXPECT_EQ(changes, 6);
}

TEST_F(GameManagerTest, TheRewardGrowsOnceTheGameIsCompleted) {
    // The bonus and the completed flag are set before the load, because the reward is checked
    // straight after it.
    gameData->afterGameOptions.rewardBonus = 25;
    Store().SetPref(Prefs::GameCompleted, true);
    LoadLevel();
    EXPECT_FLOAT_EQ(Level().rewardCoins, 25.0f);
}

TEST_F(GameManagerTest, PausingAndQuittingSaveTheStoreButResumingDoesNot) {
    LoadLevel();
    Store().SetPref(Prefs::Points, 120);
    // False means resuming: the 120 points stay in memory and the saved value is still 0.
    app.GetEngine().ApplicationPause(false);
    EXPECT_EQ(Stored(Prefs::Points), 0);
    app.GetEngine().ApplicationPause(true);
    EXPECT_EQ(Stored(Prefs::Points), 120);
    // A new value tells the save made on quitting apart from the one made on pausing.
    Store().SetPref(Prefs::Points, 130);
    app.GetEngine().ApplicationQuit();
    EXPECT_EQ(Stored(Prefs::Points), 130);
}

TEST_F(GameManagerTest, AnInstanceOnlyManagerPublishesItselfAndNothingElse) {
    engine::SceneRegistry::Register("Service", [this] {
        auto& manager = engine::GameObject::Create("Game Manager").AddComponent<GameManager>();
        manager.GameDataAsset = gameData;
        manager.instanceOnly = true;
    });
    GameManager::GameStage() = GameStage::EndWait;
    ASSERT_TRUE(app.Load("Service"));
    app.Step(3);
    EXPECT_NE(GameManager::Instance(), nullptr);
    EXPECT_EQ(GameManager::GameData(), gameData);
    EXPECT_EQ(GameManager::GameStage(), GameStage::EndWait);
    EXPECT_EQ(Store().GetPref(Prefs::StartsCount), PrefValue(0));
}

TEST_F(GameManagerTest, AnInitObjectDestroyedEarlyLeavesTheManagersEvents) {
    LoadLevel();
    auto* second = engine::GameObject::Find("second")->GetComponent<gametest::NamedInitObject>();
    // Taken as a baseline, because the load may already have run physics steps.
    const int steps = second->fixedSteps;
    app.Step();
    EXPECT_EQ(second->fixedSteps, steps + 1) << "one physics step per frame";
    engine::Destroy(*engine::GameObject::Find("first"));
    app.Step();
    // Cleared only after a full frame has passed, so the journal holds just one frame without the
    // destroyed object.
    journal.clear();
    app.Step();
    EXPECT_EQ(journal, (Journal{"second:UpdateObject", "custom:UpdateObject"}));
    // Two listeners remain, matching the two objects that still update.
    EXPECT_EQ(GameManager::Instance()->OnFixedUpdate.Count(), 2u);
}

TEST_F(GameManagerTest, ABossSceneSwitchesTheBattleCameraOff) {
    engine::SceneRegistry::Register("BossArena", [this] {
        engine::GameObject::Create("Game Manager").AddComponent<GameManager>().GameDataAsset = gameData;
        engine::GameObject::Create("Battle Camera");
        engine::GameObject::Create("Boss Level").AddComponent<Template::Managers::BossLevelManager>();
    });
    ASSERT_TRUE(app.Load("BossArena"));
    EXPECT_NE(engine::GameObject::Find("Battle Camera"), nullptr);
    // The camera is still found right after the load; it takes one frame for the boss level to
    // switch it off.
    app.Step();
    EXPECT_EQ(engine::GameObject::Find("Battle Camera"), nullptr) << "Find sees active objects only";
    EXPECT_EQ(GameManager::CurrentLevel(), nullptr) << "boss scenes have no battle level manager";
}
