#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "engine/testing/LogCapture.h"
#include "game/Template/Managers/LevelInstanceId.h"
#include "tests/game/Template/Managers/SpineScenes.h"

using Template::Managers::GameManager;
using Template::Managers::LevelInstanceId;
using Template::Scriptable::Prefs;
using Template::Scriptable::PrefValue;

namespace {
class LevelChoiceTest : public gametest::SpineScenes {};
}  // namespace

TEST_F(LevelChoiceTest, AFreshStoreLoadsTheFirstLevelAndCountsItAsLevelOne) {
    GameManager::LoadLevel(*gameData, false);
    EXPECT_EQ(Store().GetPref(Prefs::CompletedLevels), PrefValue(1)) << "set before the load";
    EXPECT_EQ(GameManager::currentLevelNumber(), 1);
    app.Step();
    EXPECT_EQ(ActiveScene(), "L0");
    EXPECT_EQ(GameManager::currentLevelInstanceID(), LevelInstanceId::Of("L0"));
    EXPECT_FALSE(GameManager::isTutorial());
}

TEST_F(LevelChoiceTest, TheStoredLevelIndexWrapsPastTheEndOfTheList) {
    // The list holds L0 to L2. An index past the end goes back to 0 and is not reduced by the
    // length: 7 leads to L0, where a remainder of 7 by 3 would give L1.
    const std::pair<int, const char*> cases[] = {{1, "L1"}, {2, "L2"}, {3, "L0"}, {7, "L0"}};
    for (const auto& [level, scene] : cases) {
        SCOPED_TRACE(level);
        Store().SetPref(Prefs::Level, level);
        LoadLevel();
        EXPECT_EQ(ActiveScene(), scene);
        // The corrected index is also written back, so 3 and 7 are both stored as 0 afterwards.
        EXPECT_EQ(Store().GetPref(Prefs::Level), PrefValue(level < 3 ? level : 0));
    }
}

TEST_F(LevelChoiceTest, APendingTutorialReplacesTheLevelUntilItIsFinished) {
    struct Case {
        const char* pending;
        const char* ended;
        const char* scene;
        bool tutorial;
    };
    const Case cases[] = {
        {"BombTutorial", "", "Tutor", true},
        {"BombTutorial", "NULL", "Tutor", true},
        {"BombTutorial", R"({"list":["Other"]})", "Tutor", true},
        {"BombTutorial", R"({"list":["BombTutorial"]})", "L1", false},
        {"BombTutorial", "not json", "Tutor", true},
        {"UnknownTutorial", "", "L1", false},
        {"", "", "L1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pending << " / " << c.ended);
        Store().SetPref(Prefs::Level, 1);
        Store().SetPref(Prefs::TutorialLevelName, c.pending);
        Store().SetPref(Prefs::EndedTutorial, c.ended);
        LoadLevel();
        EXPECT_EQ(ActiveScene(), c.scene);
        EXPECT_EQ(GameManager::isTutorial(), c.tutorial);
        EXPECT_EQ(GameManager::currentLevelInstanceID(), LevelInstanceId::Of(c.scene));
    }
}

TEST_F(LevelChoiceTest, WithoutAStoreOrLevelsNothingIsLoaded) {
    // Gives the test an active scene first, which the failed loads must then leave in place.
    LoadLevel();
    engine::LogCapture log;
    gameData->main.levelList.clear();
    EXPECT_EQ(GameManager::LoadLevel(*gameData, true), nullptr);
    EXPECT_TRUE(log.Contains("Dorvik: Levels List in \"TestData\" is empty"));
    // The list is still empty here, so the message also shows that missing saves are noticed
    // before the missing levels.
    gameData->main.saves.reset();
    EXPECT_EQ(GameManager::LoadLevel(*gameData, false), nullptr);
    EXPECT_TRUE(log.Contains("Dorvik: Saves Not Found"));
    app.Step();
    EXPECT_EQ(ActiveScene(), "L0") << "the caller keeps its scene";
}

TEST_F(LevelChoiceTest, ABackgroundLoadHandsTheCallerItsActivation) {
    const std::shared_ptr<engine::AsyncOperation> load = GameManager::LoadLevel(*gameData, true);
    ASSERT_NE(load, nullptr);
    load->allowSceneActivation = false;
    // With activation held back the load stops at 0.9. The frame limit makes a stuck load fail the
    // test where it would otherwise loop forever.
    for (int i = 0; i < 200 && load->Progress() < 0.9f; ++i) app.Step();
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_NE(ActiveScene(), "L0");
    load->allowSceneActivation = true;
    for (int i = 0; i < 10 && !load->IsDone(); ++i) app.Step();
    EXPECT_EQ(ActiveScene(), "L0");
}

TEST_F(LevelChoiceTest, NextLevelStoresTheLevelAndGoesToItsBossOrTheNextLevel) {
    Store().SetPref(Prefs::Level, 1);
    LoadLevel();
    GameManager::NextLevel();
    app.Step();
    EXPECT_EQ(ActiveScene(), "Boss") << "L1 is paired with the boss";
    EXPECT_EQ(Store().GetPref(Prefs::LastGameLevelName), PrefValue(LevelInstanceId::Of("L1")));
    // A new saves object shows that the level was written out and not just kept in memory.
    Template::Scriptable::SavesDataObjectJson reread;
    EXPECT_EQ(reread.GetPref(Prefs::LastGameLevelName), PrefValue(LevelInstanceId::Of("L1"))) << "and saved";

    Store().SetPref(Prefs::Level, 2);
    LoadLevel();
    GameManager::NextLevel();
    app.Step();
    // NextLevel does not advance the stored index itself: it is still 2, so L2 is loaded again.
    EXPECT_EQ(ActiveScene(), "L2") << "no boss follows L2: the level the store names is loaded";
}

TEST_F(LevelChoiceTest, ABossSceneThatCannotLoadDoesNotStrandThePlayer) {
    gameData->bossOptions.levelsCount = {{"L0", "MissingBoss"}};
    LoadLevel();
    // Changed after L0 has loaded, so ending in L1 proves that the fallback follows the store and
    // does not just stay where it was.
    Store().SetPref(Prefs::Level, 1);
    engine::LogCapture log;
    GameManager::NextLevel();
    app.Step();
    EXPECT_EQ(ActiveScene(), "L1");
    EXPECT_TRUE(log.Contains("MissingBoss"));
}

TEST_F(LevelChoiceTest, RestartAndTheBossControlsReloadTheActiveScene) {
    LoadLevel();
    // Drops the entry of the first load, so the two wakes counted below belong to the two
    // restarts.
    journal.clear();
    GameManager::Restart();
    app.Step();
    GameManager::RestartBoss();
    app.Step();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "awake in Game"), 2);
    EXPECT_EQ(ActiveScene(), "L0");

    // Going back to the game loads the level the store names, so the active scene changes from L0
    // to L2 and is not reloaded.
    Store().SetPref(Prefs::Level, 2);
    GameManager::Instance()->NextGoBackToGame();
    app.Step();
    EXPECT_EQ(ActiveScene(), "L2");
}
