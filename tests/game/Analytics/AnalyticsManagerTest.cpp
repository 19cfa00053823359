#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Time.h"
#include "engine/services/LocalSocialService.h"
#include "engine/services/LoggingAttributionService.h"
#include "game/Analytics/SocialSdkInit.h"
#include "tests/game/Analytics/ServiceScene.h"

using Analytics::AnalyticsManager;
using engine::ConsentDialogState;
using Template::Scriptable::Prefs;

namespace {

class AnalyticsManagerTest : public servicetest::ServiceScene {
protected:
    // The base class has already installed the ads service, so all three are in place before a
    // test creates its first manager.
    AnalyticsManagerTest() {
        engine::Services::InstallAttribution(&attribution);
        engine::Services::InstallSocial(&social);
    }
    // This body runs while attribution and social still exist. The base's app outlives both, so
    // the global pointers are cleared here, or objects torn down with the app could reach
    // destroyed services.
    ~AnalyticsManagerTest() override {
        engine::Services::InstallAttribution(nullptr);
        engine::Services::InstallSocial(nullptr);
    }

    /// A level with the manager whose SDK has reported `state`, after the start delay.
    AnalyticsManager& Started(ConsentDialogState state) {
        // The level comes first so that its privacy panel exists by the time the SDK reports.
        LoadLevel();
        AnalyticsManager& manager = AddManager();
        ads.ReportInitialized(state);
        // Just over the one-second delay, so play has begun if the consent state lets it.
        app.StepSeconds(1.1f);
        return manager;
    }

    /// A manager with play begun and one video loaded.
    AnalyticsManager& Ready() {
        // With consent not needed no panel holds play back, so the first video has been requested
        // by now and the next line can answer that request.
        AnalyticsManager& manager = Started(ConsentDialogState::DoesNotApply);
        ads.FinishLoad(true);
        return manager;
    }

    engine::LoggingAttributionService attribution;
    engine::LocalSocialService social;
};

// The panel must show exactly when consent is still open: the state is Applies or Unknown and
// nothing was accepted before. While it shows, both the UI and the bastion are locked and no video
// is requested.
TEST_F(AnalyticsManagerTest, ConsentDecidesWhetherThePrivacyPanelShowsBeforePlay) {
    struct Case {
        const char* name;
        ConsentDialogState state;
        bool accepted;
        bool panelShows;
    };
    const Case cases[] = {
        {"fresh start where consent applies", ConsentDialogState::Applies, false, true},
        {"unknown state is asked too", ConsentDialogState::Unknown, false, true},
        {"accepted on an earlier run", ConsentDialogState::Applies, true, false},
        {"consent does not apply", ConsentDialogState::DoesNotApply, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written before the level and the manager start, as an earlier run would have left it.
        Store().SetPref(Prefs::Privacy, c.accepted);
        LoadLevel();
        AnalyticsManager& manager = AddManager();
        EXPECT_EQ(ads.initializeCalls, 1);
        // Set back to zero so that each case counts only its own initialize call.
        ads.initializeCalls = 0;
        ads.ReportInitialized(c.state);
        app.StepSeconds(1.1f);
        ASSERT_NE(Privacy(), nullptr);
        EXPECT_EQ(Privacy()->isShowed, c.panelShows);
        EXPECT_EQ(manager._lockUI(), c.panelShows);
        EXPECT_EQ(PlayerBastion().Locker(), c.panelShows);
        EXPECT_EQ(ads.loadRequests.size(), c.panelShows ? 0u : 1u)
            << "the first video loads once play begins";
        // The step lets the destruction finish. A manager still alive here would make the next
        // case's manager give way to it.
        engine::Destroy(manager.GetGameObject());
        app.Step();
        // The next case compares the size with 0 or 1, so requests must not carry over.
        ads.loadRequests.clear();
    }
}

// Accepting has two stages: the saved preference and the SDK's consent flag change at once, while
// unlocking, closing the panel, the first load and the attribution start wait for the delay.
TEST_F(AnalyticsManagerTest, AcceptingUnlocksPlayOneSecondLaterAndIsRemembered) {
    AnalyticsManager& manager = Started(ConsentDialogState::Applies);
    ASSERT_TRUE(Privacy()->isShowed);
    ASSERT_TRUE(app.ClickButton("Accept"));
    EXPECT_TRUE(Store().GetPref(Prefs::Privacy).AsBool());
    EXPECT_TRUE(ads.userConsent);
    EXPECT_TRUE(manager._lockUI()) << "play begins a second later";
    app.StepSeconds(1.1f);
    EXPECT_FALSE(manager._lockUI());
    EXPECT_FALSE(Privacy()->isShowed);
    EXPECT_FALSE(PlayerBastion().Locker());
    EXPECT_EQ(ads.loadRequests, std::vector<std::string>{"0123456789abcdef"});
    EXPECT_TRUE(attribution.Started());
    EXPECT_EQ(social.Calls().back(), "SetAdvertiserTrackingEnabled true");

    // Opened again from the options, accepting only closes the panel.
    Privacy()->ShowWindow();
    app.StepSeconds(0.6f);
    ASSERT_TRUE(app.ClickButton("Accept"));
    app.StepSeconds(0.5f);
    EXPECT_FALSE(Privacy()->isShowed);
    EXPECT_EQ(ads.loadRequests.size(), 1u) << "play does not begin twice";
}

// The SDK's answer arrives while no panel exists, so the manager has to keep the consent state and
// apply it once a level brings a panel.
TEST_F(AnalyticsManagerTest, APanelBroughtByALaterSceneShowsUntilConsentIsGiven) {
    AnalyticsManager& manager = AddManager();
    ads.ReportInitialized(ConsentDialogState::Applies);
    app.Step();
    EXPECT_EQ(Privacy(), nullptr) << "the start-up scene has no panel";
    LoadLevel();
    app.Step();
    ASSERT_NE(Privacy(), nullptr);
    EXPECT_TRUE(Privacy()->isShowed);
    EXPECT_TRUE(manager._lockUI());
}

// Each showing must end in exactly one "hid" call, even when no video was ready or the display
// failed. "received" comes only with a reward, and before "hid".
TEST_F(AnalyticsManagerTest, RewardedShowingsKeepTheCallbackContract) {
    using Script = std::function<void(engine::ScriptedAdsService&)>;
    struct Case {
        const char* name;
        bool ready;
        // The SDK notices sent after the show call, in the order the case wants them to arrive.
        Script notices;
        std::vector<std::string> calls;
        // The result is settled at the display, before the end of the video is known, so a video
        // closed early still counts as "watched". Only a reward that came before the display gives
        // "reward_received", and a click changes nothing.
        std::vector<std::string> results;  // "video_ads_watch" results
    };
    const Case cases[] = {
        {"no video ready", false, [](auto&) {}, {"hid"}, {}},
        {"watched to the end",
         true,
         [](auto& s) {
             s.Display();
             s.EarnReward();
             s.Hide();
         },
         {"received", "hid"},
         {"watched"}},
        {"closed early",
         true,
         [](auto& s) {
             s.Display();
             s.Hide();
         },
         {"hid"},
         {"watched"}},
        {"clicked, then rewarded",
         true,
         [](auto& s) {
             s.Display();
             s.Click();
             s.EarnReward();
             s.Hide();
         },
         {"received", "hid"},
         {"watched"}},
        {"reward reported before the display",
         true,
         [](auto& s) {
             s.EarnReward();
             s.Display();
             s.Hide();
         },
         {"received", "hid"},
         {"reward_received"}},
        {"failed to display", true, [](auto& s) { s.FailToDisplay(); }, {"hid"}, {"failed_to_display"}},
    };
    AnalyticsManager& manager = Started(ConsentDialogState::DoesNotApply);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log grows across the cases, so the results below are read from this index onwards.
        const size_t watchesBefore = Events("video_ads_watch").size();
        if (c.ready) ads.FinishLoad(true);
        ASSERT_EQ(manager.RewardedIsReady(), c.ready);
        std::vector<std::string> calls;
        manager.ShowRewardedAndInvokeCallbacks(
            "GET_BONUS", [&calls] { calls.push_back("received"); }, [&calls] { calls.push_back("hid"); });
        c.notices(ads);
        ads.Hide();  // a stray second close must not call back again
        EXPECT_EQ(calls, c.calls);
        const auto watches = Events("video_ads_watch");
        std::vector<std::string> results;
        for (size_t i = watchesBefore; i < watches.size(); ++i) results.push_back(watches[i]["result"]);
        EXPECT_EQ(results, c.results);
        const auto available = Events("video_ads_available");
        ASSERT_FALSE(available.empty());
        EXPECT_EQ(available.back()["result"], c.ready ? "success" : "not_available");
        EXPECT_EQ(available.back()["placement"], "GET_BONUS");
    }
}

TEST_F(AnalyticsManagerTest, VideoEventsCarryTheirParametersInOrder) {
    AnalyticsManager& manager = Ready();
    engine::Network::SetOverride(engine::NetworkReachability::NotReachable);
    manager.ShowRewardedAndInvokeCallbacks("BUY_UNIT", nullptr, nullptr);
    ads.Display();
    std::vector<std::string> names;
    for (const auto& event : Events())
        if (event["event"].get<std::string>().starts_with("video_")) names.push_back(event["event"]);
    EXPECT_EQ(names,
              (std::vector<std::string>{"video_ads_started", "video_ads_available", "video_ads_watch"}));
    EXPECT_EQ(Events("video_ads_started").front().dump(),
              R"({"ad_type":"rewarded","placement":"BUY_UNIT","result":"start","connection":false})");
    EXPECT_TRUE(AnalyticsManager::eventParameters().empty()) << "emptied after every report";
}

// The wait doubles with each failed load and stops growing at 64 seconds: the sixth failure waits
// 64, and the seventh waits 64 again instead of 128.
TEST_F(AnalyticsManagerTest, FailedLoadsRetryWithDoublingWaitsUpToAMinuteAndAHalf) {
    Started(ConsentDialogState::DoesNotApply);
    // Each entry is the moment at which the next failure is reported, so the difference between
    // neighbours is one wait. The first entry is now, because the first failure follows at once.
    std::vector<double> requested{engine::Engine::Current().time.time};
    for (int failure = 0; failure < 7; ++failure) {
        ads.FinishLoad(false);
        // Taken after the failure is reported, so the loop below ends on the delayed retry and not
        // on an earlier request.
        const size_t before = ads.loadRequests.size();
        while (ads.loadRequests.size() == before) app.Step();
        requested.push_back(engine::Engine::Current().time.time);
    }
    const double expected[] = {2, 4, 8, 16, 32, 64, 64};
    // The retry can only be noticed on a frame boundary, hence the tolerance of one frame.
    for (size_t i = 0; i < 7; ++i)
        EXPECT_NEAR(requested[i + 1] - requested[i], expected[i], app.frameSeconds) << "retry " << i + 1;
    ads.FinishLoad(true);
    // A successful load puts the count back to zero, where the doubling starts.
    EXPECT_EQ(AnalyticsManager::Instance()->rewardedRetryAttempt, 0);
}

TEST_F(AnalyticsManagerTest, LoadedListenersHearReadyVideosUntilReset) {
    AnalyticsManager& manager = Started(ConsentDialogState::DoesNotApply);
    // Static so that the listener can count without capturing anything. The next line clears it in
    // case the test runs again in the same process.
    static int heard = 0;
    heard = 0;
    manager._onRewardedLoaded += [] { ++heard; };
    ads.FinishLoad(true);
    EXPECT_EQ(heard, 1);
    // Drops the listeners, so the second load succeeds without being heard.
    manager.ResetOnRewardedAction();
    ads.FinishLoad(true);
    EXPECT_EQ(heard, 1);
}

// No time is stepped between the end of the video and the check, so the next request must be made
// inside the close or failure notice itself, without the retry wait.
TEST_F(AnalyticsManagerTest, AClosedOrFailedVideoLoadsTheNextAtOnce) {
    AnalyticsManager& manager = Ready();
    for (const auto& end :
         std::vector<std::function<void()>>{[this] { ads.Hide(); }, [this] { ads.FailToDisplay(); }}) {
        const size_t before = ads.loadRequests.size();
        ads.FinishLoad(true);
        manager.ShowRewardedAndInvokeCallbacks("SKIP_QUEST", nullptr, nullptr);
        end();
        EXPECT_EQ(ads.loadRequests.size(), before + 1);
    }
}

// The second manager must neither replace the instance nor initialize the SDK again.
TEST_F(AnalyticsManagerTest, ASecondManagerGivesWayToTheFirst) {
    AnalyticsManager& first = AddManager();
    AddManager();
    app.Step();
    EXPECT_EQ(AnalyticsManager::Instance(), &first);
    EXPECT_EQ(ads.initializeCalls, 1);
}

TEST_F(AnalyticsManagerTest, LevelAndRatingReportsAreFlushedWithTheirParameters) {
    AnalyticsManager::OnLevelStart(3, "Level3", 7, false, "normal");
    AnalyticsManager::OnLevelFinish(3, "Boss1", 8, true, false, 41, "boss");
    Template::Managers::GameManager::currentLevelNumber() = 5;
    AnalyticsManager::OnRateUsPressed(4);
    AnalyticsManager::OnLocFileError("line 3: expected a key");
    const auto events = Events();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(
        events[0]["params"].dump(),
        R"({"level_number":3,"level_name":"Level3","level_count":7,"level_random":false,"level_type":"normal"})");
    EXPECT_EQ(
        events[1]["params"].dump(),
        R"({"level_number":3,"level_name":"Boss1","level_count":8,"level_random":true,"level_type":"boss","result":"lose","time":41})");
    EXPECT_EQ(events[2]["params"].dump(), R"({"levels_completed":5,"stars":4})");
    EXPECT_EQ(events[3]["params"].dump(), R"({"exception":"line 3: expected a key"})");
}

// Covering the game sets the time scale to 0, and uncovering brings back the scale the component
// holds in _defaultTimeScale rather than a fixed 1.
TEST_F(AnalyticsManagerTest, TheSocialSdkPausesTheGameWhileItCoversIt) {
    auto& init = engine::GameObject::Create("Social").AddComponent<Analytics::SocialSdkInit>();
    app.Step();
    EXPECT_EQ(social.Calls(), (std::vector<std::string>{"Init", "ActivateApp"}));
    social.CoverGame(true);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    social.CoverGame(false);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), init._defaultTimeScale);
}

}  // namespace
