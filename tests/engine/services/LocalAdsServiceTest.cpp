#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/services/LocalAdsService.h"
#include "engine/services/SecretMask.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/TextLabel.h"

namespace {

using engine::LocalAdsService;
using engine::LocalAdsSettings;
using Outcome = LocalAdsSettings::LoadOutcome;

// Sixteen characters that differ from each other, so the debugger test can recognise both the full
// id and its masked start.
constexpr const char* Unit = "0123456789abcdef";

/// A local ads service whose every notice is written into a journal.
class LocalAdsServiceTest : public ::testing::Test {
protected:
    LocalAdsServiceTest() : service(LocalAdsService::Get()) {
        LocalAdsSettings settings;
        settings.initSeconds = 0.5f;
        settings.loadSeconds = 1.0f;
        settings.videoSeconds = 3.0f;
        settings.consentDialogState = engine::ConsentDialogState::DoesNotApply;
        service.SetSettings(settings);
        service.onSdkInitialized.Add([this](const engine::AdsSdkConfiguration& config) {
            // The consent state is written as its number, so the tests expect the 2 that
            // DoesNotApply converts to.
            journal.push_back("initialised " + std::to_string(static_cast<int>(config.consentDialogState)));
        });
        service.onRewardedAdLoaded.Add([this](const engine::AdInfo&) { journal.push_back("loaded"); });
        service.onRewardedAdLoadFailed.Add(
            [this](const std::string&, const engine::AdError&) { journal.push_back("load failed"); });
        service.onRewardedAdDisplayed.Add([this](const engine::AdInfo&) { journal.push_back("displayed"); });
        service.onRewardedAdClicked.Add([this](const engine::AdInfo&) { journal.push_back("clicked"); });
        service.onRewardedAdReceivedReward.Add(
            [this](const engine::AdReward&, const engine::AdInfo&) { journal.push_back("reward"); });
        service.onRewardedAdHidden.Add(
            [this](const engine::AdInfo& info) { journal.push_back("hidden " + info.placement); });
        service.onRewardedAdFailedToDisplay.Add(
            [this](const engine::AdError&, const engine::AdInfo&) { journal.push_back("display failed"); });
    }

    // Each wait is 0.1 s longer than the delay set in the constructor, 0.5 s for the start and 1.0
    // s for the load, so a video is ready on return.
    void InitializeAndLoad() {
        service.SetSdkKey("key");
        service.InitializeSdk();
        app.StepSeconds(0.6f);
        service.LoadRewardedAd(Unit);
        app.StepSeconds(1.1f);
    }

    // Members are initialised in this order, so the app is running before the service is fetched.
    engine::TestApp app;
    LocalAdsService& service;
    std::vector<std::string> journal;
};

TEST_F(LocalAdsServiceTest, NoticesComeInALaterFrameAfterTheirDelays) {
    service.InitializeSdk();
    // Checked before any step: a notice must not arrive from inside the call that caused it.
    EXPECT_TRUE(journal.empty());
    app.StepSeconds(0.3f);
    EXPECT_TRUE(journal.empty());
    app.StepSeconds(0.3f);
    EXPECT_EQ(journal, std::vector<std::string>{"initialised 2"});
    service.LoadRewardedAd(Unit);
    EXPECT_FALSE(service.IsRewardedAdReady(Unit));
    app.StepSeconds(1.1f);
    EXPECT_TRUE(service.IsRewardedAdReady(Unit));
    EXPECT_EQ(journal.back(), "loaded");
}

TEST_F(LocalAdsServiceTest, LoadsFollowTheOutcomePatternInTurn) {
    LocalAdsSettings settings = service.Settings();
    settings.loadOutcomes = {Outcome::Failed, Outcome::Failed, Outcome::Loaded};
    service.SetSettings(settings);
    service.InitializeSdk();
    app.StepSeconds(0.6f);
    journal.clear();
    // Four loads against a pattern of three, so the last one shows that it begins again with a
    // failure.
    for (int i = 0; i < 4; ++i) {
        service.LoadRewardedAd(Unit);
        app.StepSeconds(1.1f);
        // The loaded video has to be used up, so it is shown and closed at once. Its notices come
        // after the third load notice, which is why the first three journal entries are still the
        // loads.
        if (service.IsRewardedAdReady(Unit)) service.ShowRewardedAd(Unit, "x");
        if (service.IsShowing()) {
            ASSERT_TRUE(app.ClickButton("Ad Close"));
        }
        // Lets notices that are still waiting reach the journal before the next load is requested.
        app.Step(2);
    }
    const std::vector<std::string> loads = {journal[0], journal[1], journal[2]};
    EXPECT_EQ(loads, (std::vector<std::string>{"load failed", "load failed", "loaded"}));
    EXPECT_EQ(journal.back(), "load failed") << "the pattern repeats";
}

TEST_F(LocalAdsServiceTest, SittingThroughTheVideoEarnsTheRewardBeforeItCloses) {
    InitializeAndLoad();
    journal.clear();
    service.ShowRewardedAd(Unit, "GET_KEYS");
    EXPECT_FALSE(service.IsRewardedAdReady(Unit)) << "a video plays once";
    app.Step();
    ASSERT_TRUE(app.ClickButton("Ad Learn More"));
    // The video lasts 3.0 s and one frame has already run, so this step takes it past the end. The
    // reward is in the journal, but the hidden notice is not yet.
    app.StepSeconds(3.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"displayed", "clicked", "reward"}));
    EXPECT_TRUE(service.IsShowing()) << "the reward stays on screen a moment";
    app.StepSeconds(1.5f);
    EXPECT_FALSE(service.IsShowing());
    // The placement given to ShowRewardedAd must come back in the notice, so a game can tell which
    // offer was watched.
    EXPECT_EQ(journal.back(), "hidden GET_KEYS");
}

TEST_F(LocalAdsServiceTest, ClosingEarlyHidesWithoutReward) {
    InitializeAndLoad();
    journal.clear();
    service.ShowRewardedAd(Unit, "GET_SKIN");
    app.StepSeconds(1.0f);
    ASSERT_TRUE(app.ClickButton("Ad Close"));
    // Closed after 1 s of 3. The wait goes well beyond the time when the reward would have come,
    // so its absence is not just a matter of stopping too soon.
    app.StepSeconds(4.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"displayed", "hidden GET_SKIN"}));
    EXPECT_EQ(engine::GameObject::Find("Rewarded Video"), nullptr);
}

TEST_F(LocalAdsServiceTest, ShowingWithoutAVideoFailsToDisplay) {
    // The service is initialised but nothing is loaded, so the missing video is the only reason
    // left for the failure.
    service.InitializeSdk();
    app.StepSeconds(0.6f);
    journal.clear();
    service.ShowRewardedAd(Unit, "GET_BONUS");
    app.Step();
    EXPECT_EQ(journal, std::vector<std::string>{"display failed"});
    EXPECT_FALSE(service.IsShowing());
}

TEST_F(LocalAdsServiceTest, TheDebuggerShowsKeysAndIdsMasked) {
    InitializeAndLoad();
    // Replaces the short key from the helper with one long enough for its first four characters to
    // be shown.
    service.SetSdkKey(std::string(86, 'K'));
    service.ShowMediationDebugger();
    app.Step();
    const engine::GameObject* report = engine::GameObject::Find("Debugger Report");
    ASSERT_NE(report, nullptr);
    const std::string& text = report->GetComponent<engine::TextLabel>()->Text();
    // First the full values must be absent, then the masked forms present. Either check alone
    // could pass on a report that leaves the values out or prints both. The text is added to each
    // failure message.
    EXPECT_EQ(text.find(std::string(86, 'K')), std::string::npos) << text;
    EXPECT_EQ(text.find(Unit), std::string::npos) << text;
    EXPECT_NE(text.find("KKKK… (86 chars)"), std::string::npos) << text;
    EXPECT_NE(text.find("0123… (16 chars)"), std::string::npos) << text;
    ASSERT_TRUE(app.ClickButton("Debugger Close"));
    // The window is looked for after one more step, which lets the close take effect.
    app.Step();
    EXPECT_EQ(engine::GameObject::Find("Mediation Debugger"), nullptr);
}

TEST(SecretMask, ShowsOnlyTheStartOfLongKeysAndNothingOfShortOnes) {
    EXPECT_EQ(engine::MaskSecret(std::string(86, 'a')), "aaaa… (86 chars)");
    EXPECT_EQ(engine::MaskSecret("0123456789abcdef"), "0123… (16 chars)");
    // Four of five characters would give away nearly the whole value, so a short one shows only
    // its length.
    EXPECT_EQ(engine::MaskSecret("short"), "… (5 chars)");
    EXPECT_EQ(engine::MaskSecret(""), "… (0 chars)");
}

}  // namespace
