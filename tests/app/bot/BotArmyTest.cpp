#include <gtest/gtest.h>

#include <set>

#include "app/bot/BotArmy.h"
#include "engine/platform/Network.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Templates.h"
#include "engine/services/LocalAdsService.h"
#include "engine/testing/TestApp.h"
#include "game/Analytics/ServicesSettings.h"
#include "game/Kelmor_Game/CostList.h"
#include "game/Kelmor_Game/Gameplay/ArrowmanData.h"
#include "game/Kelmor_Game/Merger.h"
#include "game/Localization/LocalizationManager.h"
#include "game/Scenes/GameScenes.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Scriptable/Resources.h"
#include "tests/game/ShippedGame.h"

namespace {

using Kelmor_Game::Merger;
using Template::Managers::GameManager;
using Template::Scriptable::Prefs;

/// The shipped game on a prepared save: a later level, a small army and coins to spend.
class BotArmyTest : public ::testing::Test {
protected:
    void OpenLevel(int completedLevels, int coins, const char* army, bool tutorEnd = true) {
        ASSERT_TRUE(app.Load("Startup"));
        app.StepSeconds(3.0f);
        auto& store = *GameManager::GameData()->main.saves;
        store.SetPref(Prefs::TutorEnd, tutorEnd);
        store.SetPref(Prefs::CompletedLevels, completedLevels);
        store.SetPref(Prefs::Level, completedLevels - 1);
        store.SetPref(Prefs::Points, coins);
        store.SetPref(Prefs::Saves, army);
        GameManager::LoadLevel(*GameManager::GameData(), false);
        app.Step();
    }
    /// The bot's merge screen on the seventh level with `coins` and `armySave`.
    Bot::BotArmy::Outcome PrepareWith(int coins, const char* armySave) {
        OpenLevel(6, coins, armySave);
        Bot::BotArmy::Outcome outcome = army.Prepare();
        EXPECT_EQ(outcome.fault, "");
        return outcome;
    }

    engine::TestApp app{5};
    Bot::BotFinger finger{app.GetEngine()};
    Bot::BotArmy army{finger};
    ShippedGame game{engine::ConsentDialogState::DoesNotApply};
};

int Coins() {
    return GameManager::GameData()->main.saves->GetPref(Prefs::Points).AsInt();
}

bool HasEqualPair() {
    std::set<int> levels;
    for (const auto& unit : Merger::Instance()->unitPoses)
        if (unit && !levels.insert(unit->level).second) return true;
    return false;
}

TEST_F(BotArmyTest, FillsTheBoardAndMergesOnlyToMakeRoomForAnotherPurchase) {
    const auto outcome =
        PrepareWith(400, R"({"units":[{"pos":{"x":0,"y":0},"level":2},{"pos":{"x":1,"y":1},"level":1}]})");
    EXPECT_GE(outcome.bought, 5);
    EXPECT_GE(outcome.merges, 1) << "a full board with coins left frees a cell";
    EXPECT_LT(Coins(), Kelmor_Game::CostList::Instance()->GetCost()) << "it spent what it could";
    EXPECT_FALSE(Merger::Instance()->IsCanPlaceUnit()) << "the last purchase filled the board";
    EXPECT_GE(Bot::BotArmy::HighestLevel(), 2);
}

TEST_F(BotArmyTest, KeepsEqualArchersApartWhenNoPurchaseNeedsTheirCell) {
    const auto outcome =
        PrepareWith(12, R"({"units":[{"pos":{"x":0,"y":0},"level":2},{"pos":{"x":1,"y":1},"level":2}]})");
    EXPECT_EQ(outcome.bought, 2) << "one with the coins, one for a video";
    EXPECT_EQ(outcome.byVideo, 1);
    EXPECT_EQ(outcome.merges, 0) << "two archers outshoot the one they would merge into";
    EXPECT_TRUE(HasEqualPair());
}

// With one archer restored, one purchase makes the pair, and the merge prompt comes half a
// second later: the bot used to give up in between and report a covered Start button.
TEST_F(BotArmyTest, WaitsForTheMergeTutorialsPromptAndFinishesTheTutorial) {
    OpenLevel(2, 500, R"({"units":[{"pos":{"x":1,"y":1},"level":1}]})", false);
    const Bot::BotArmy::Outcome outcome = army.Prepare();
    EXPECT_EQ(outcome.fault, "");
    EXPECT_GE(outcome.merges, 1);
    EXPECT_TRUE(GameManager::GameData()->main.saves->GetPref(Prefs::TutorEnd).AsBool());
}

}  // namespace
