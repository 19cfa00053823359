#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/Files.h"
#include "engine/platform/Network.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/services/AnalyticsSink.h"
#include "engine/services/LocalAdsService.h"
#include "engine/testing/TestApp.h"
#include "game/Analytics/AnalyticsManager.h"
#include "game/Analytics/ServicesSettings.h"
#include "game/Kelmor_Game/UI/PrivacyWindowAnimations.h"
#include "game/Localization/LocalizationManager.h"
#include "game/Scenes/GameScenes.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"
#include "game/Template/Scriptable/Resources.h"
#include "tests/game/AnalyticsFile.h"
#include "tests/game/ShippedGame.h"

namespace {

using Analytics::AnalyticsManager;
using Kelmor_Game::UI::PrivacyWindowAnimations;
using Template::Managers::GameManager;

/// The game as it ships: its scene list, its data and its local ads service.
class StartupFlowTest : public ::testing::Test {
protected:
    /// Runs frames until `done` holds; false when it never did within `seconds`.
    template <class Done>
    bool RunUntil(Done done, float seconds = 20.0f) {
        // The limit is counted in frame lengths, not in real time, so a slow machine gets as many
        // frames as a fast one.
        for (float t = 0.0f; t < seconds; t += app.frameSeconds) {
            if (done()) return true;
            app.Step();
        }
        // The last Step may have made the condition true after its check, so it is asked once more
        // before giving up.
        return done();
    }

    engine::TestApp app;
    ShippedGame game{std::nullopt, engine::NetworkReachability::NotReachable};
};

TEST_F(StartupFlowTest, AFreshStartShowsTheLoaderThenThePrivacyPanelAndAcceptingUnlocksPlay) {
    engine::LocalAdsSettings ads = Analytics::ServicesSettings::Get().localAds;
    ads.consentDialogState = engine::ConsentDialogState::Applies;
    engine::LocalAdsService::SetDefaultSettings(ads);
    ASSERT_TRUE(app.Load("Startup"));
    EXPECT_NE(engine::GameObject::Find("Load Bar"), nullptr);
    const std::string firstLevel = GameManager::GameData()->main.levelList.front();
    ASSERT_TRUE(RunUntil([&] { return engine::SceneManager::ActiveScene().Name() == firstLevel; }));
    ASSERT_TRUE(RunUntil(
        [] { return PrivacyWindowAnimations::Instance() && PrivacyWindowAnimations::Instance()->isShowed; }));
    ASSERT_NE(AnalyticsManager::Instance(), nullptr) << "kept from the start-up scene";
    EXPECT_TRUE(AnalyticsManager::Instance()->_lockUI());
    app.StepSeconds(0.6f);
    ASSERT_TRUE(app.ClickButton("Accept"));
    app.StepSeconds(1.5f);
    EXPECT_FALSE(AnalyticsManager::Instance()->_lockUI());
    EXPECT_FALSE(PrivacyWindowAnimations::Instance()->isShowed);
    EXPECT_TRUE(GameManager::GameData()->main.saves->GetPref(Template::Scriptable::Prefs::Privacy).AsBool());

    // Offline, the no-connection window covers the level and its battle waits; back online,
    // the first level's battle starts by itself.
    EXPECT_FALSE(app.ClickButton("Start Button"));
    EXPECT_NE(GameManager::CurrentLevel()->gameStage, Template::Managers::LevelManager::GameStage::Game);
    engine::Network::SetOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    app.StepSeconds(1.0f);
    EXPECT_EQ(GameManager::CurrentLevel()->gameStage, Template::Managers::LevelManager::GameStage::Game);
}

TEST_F(StartupFlowTest, WhereConsentDoesNotApplyNoPanelShows) {
    engine::LocalAdsSettings ads = Analytics::ServicesSettings::Get().localAds;
    ads.consentDialogState = engine::ConsentDialogState::DoesNotApply;
    engine::LocalAdsService::SetDefaultSettings(ads);
    ASSERT_TRUE(app.Load("Startup"));
    // Waits for the UI to unlock and not for a closed panel: a panel that has not opened yet looks
    // the same as one that stays closed.
    ASSERT_TRUE(
        RunUntil([] { return AnalyticsManager::Instance() && !AnalyticsManager::Instance()->_lockUI(); }));
    ASSERT_NE(PrivacyWindowAnimations::Instance(), nullptr);
    EXPECT_FALSE(PrivacyWindowAnimations::Instance()->isShowed);
}

// The text table is read as the start-up scene wakes: analytics used to subscribe after it and
// never heard of a broken table found there.
TEST_F(StartupFlowTest, ABrokenTextTableFoundAtStartReachesAnalytics) {
    ASSERT_TRUE(engine::Files::WriteAllTextAtomic(app.DataFolder() / "loc.csv", "key\nonly,a,header\n"));
    ASSERT_TRUE(app.Load("Startup"));
    app.Step(2);
    engine::AnalyticsSink::Current().Flush();
    const auto events = ReadAnalyticsFile(app.DataFolder());
    EXPECT_TRUE(std::any_of(events.begin(), events.end(),
                            [](const auto& event) { return event["event"] == "web_loc_file_error"; }));
}

}  // namespace
