#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/services/LocalAdsService.h"
#include "engine/testing/TestApp.h"
#include "game/Analytics/ServicesSettings.h"
#include "game/Template/Scriptable/Resources.h"

namespace {

using Analytics::ServicesSettings;
using engine::DataProblems;
using Template::Scriptable::Resources;

// Turns the problems into text so that a failed comparison prints the messages themselves.
std::vector<std::string> Problems(const DataProblems& problems) {
    std::vector<std::string> lines;
    for (const auto& problem : problems) lines.push_back(problem.ToString());
    return lines;
}

// No root is set here, so this reads the settings the game ships with. The sizes are the lengths
// that the format checks ask for.
TEST(ServicesSettings, TheShippedSettingsHaveKeysOfTheRightShapeAndTheBackOffPattern) {
    DataProblems problems;
    const ServicesSettings settings = ServicesSettings::Load(problems);
    EXPECT_EQ(Problems(problems), std::vector<std::string>{});
    EXPECT_EQ(settings.adsSdkKey.size(), 86u);
    EXPECT_EQ(settings.RewardedAdUnitId().size(), 16u);
    EXPECT_EQ(settings.attributionDevKey.size(), 22u);
    EXPECT_FALSE(settings.localAds.loadOutcomes.empty());
}

TEST(ServicesSettings, MistakesNameTheFieldAndWhatWasExpected) {
    engine::TestApp app;
    const std::filesystem::path content = app.DataFolder() / "content";
    std::filesystem::create_directories(content);
    std::ofstream(content / ServicesSettings::FileName) << R"({
      "platform": "windows",
      "ads": {"sdkKey": "short", "rewardedAdUnitIds": {"android": "0123456789ABCDEF", "ios": "0123456789abcdef"},
              "localService": {"consentDialogState": "Maybe", "loadOutcomes": ["loaded", "lost"], "videoSeconds": -1}},
      "attribution": {"devKey": "has-a-dash-in-it-12345"},
      "appstoreAppID": "id12",
      "privacyPolicyUrl": "file:///etc/passwd",
      "desktopStorePage": "https://tolvenar.example/",
      "colour": "blue"
    })";
    Resources::SetRoot(content);
    DataProblems problems;
    const ServicesSettings settings = ServicesSettings::Load(problems);
    const std::vector<std::string> expected = {
        "settings.json: colour: unknown field; expected one of: platform, ads, attribution, appstoreAppID, "
        "privacyPolicyUrl, desktopStorePage",
        "settings.json: platform: expected \"android\" or \"ios\", found \"windows\"",
        "settings.json: ads.sdkKey: expected 86 letters, digits, '-' or '_'",
        "settings.json: ads.rewardedAdUnitIds.android: expected 16 lowercase hexadecimal characters",
        "settings.json: ads.localService.videoSeconds: expected seconds from 0 to 600",
        "settings.json: ads.localService.consentDialogState: expected \"Unknown\", \"Applies\" or "
        "\"DoesNotApply\", "
        "found \"Maybe\"",
        "settings.json: ads.localService.loadOutcomes[1]: expected \"loaded\" or \"failed\", found \"lost\"",
        "settings.json: attribution.devKey: expected 22 letters or digits",
        "settings.json: appstoreAppID: expected digits only, or \"\" while the game is not in that store",
        "settings.json: privacyPolicyUrl: expected an http:// or https:// address, found "
        "\"file:///etc/passwd\"",
    };
    EXPECT_EQ(Problems(problems), expected);
    EXPECT_EQ(settings.desktopStorePage, "https://tolvenar.example/");
}

}  // namespace

namespace {

// The local ads service must run on the settings that were current when it was fetched.
TEST(ServicesSettings, TheLocalAdsStandInBehavesAsTheSettingsSay) {
    engine::TestApp app;
    ServicesSettings settings;
    settings.localAds.consentDialogState = engine::ConsentDialogState::DoesNotApply;
    settings.localAds.loadOutcomes = {engine::LocalAdsSettings::LoadOutcome::Failed};
    ServicesSettings::Set(settings);
    const engine::LocalAdsSettings& used = engine::LocalAdsService::Get().Settings();
    // Reloading before the checks shows that the service keeps its values when the current
    // settings change, and leaves the shipped ones for later tests.
    ServicesSettings::Reload();
    EXPECT_EQ(used.consentDialogState, engine::ConsentDialogState::DoesNotApply);
    EXPECT_EQ(used.loadOutcomes, settings.localAds.loadOutcomes);
}

}  // namespace
