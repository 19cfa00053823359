#include "game/Analytics/ServicesSettings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/platform/DataReader.h"
#include "engine/services/LocalAdsService.h"
#include "game/Template/Scriptable/ContentFile.h"

namespace Analytics {
namespace {

using engine::ConsentDialogState;
using engine::DataProblems;
using engine::DataReader;
using engine::LocalAdsSettings;

std::optional<ServicesSettings>& Loaded() {
    static std::optional<ServicesSettings> settings;
    return settings;
}

template <class Accept>
void CheckShape(const DataReader& reader, std::string_view field, const std::string& value, size_t length,
                Accept accept, std::string_view what) {
    const bool fits = value.size() == length && std::all_of(value.begin(), value.end(), [&](char c) {
                          return accept(static_cast<unsigned char>(c));
                      });
    if (!fits) reader.Problem(field, fmt::format("expected {} {}", length, what));
}

bool IsKeyChar(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '_';
}

bool IsLowerHex(unsigned char c) {
    return std::isdigit(c) || (c >= 'a' && c <= 'f');
}

bool IsAlnum(unsigned char c) {
    return std::isalnum(c) != 0;
}

void CheckWebAddress(const DataReader& reader, std::string_view field, const std::string& value) {
    if (!value.starts_with("https://") && !value.starts_with("http://"))
        reader.Problem(field, "expected an http:// or https:// address, found \"" + value + "\"");
}

void ReadPlatform(const DataReader& reader, ServicesSettings& settings) {
    std::string name = "android";
    reader.Read("platform", name);
    if (name == "android") {
        settings.platform = ServicesSettings::Platform::Android;
    } else if (name == "ios") {
        settings.platform = ServicesSettings::Platform::IOS;
    } else {
        reader.Problem("platform", "expected \"android\" or \"ios\", found \"" + name + "\"");
    }
}

void ReadLocalAds(const DataReader& reader, LocalAdsSettings& local) {
    reader.RejectUnknown(
        {"initSeconds", "consentDialogState", "loadSeconds", "loadOutcomes", "videoSeconds"});
    reader.Read("initSeconds", local.initSeconds);
    reader.Read("loadSeconds", local.loadSeconds);
    reader.Read("videoSeconds", local.videoSeconds);
    for (const auto& [field, value] :
         {std::pair{"initSeconds", local.initSeconds}, std::pair{"loadSeconds", local.loadSeconds},
          std::pair{"videoSeconds", local.videoSeconds}}) {
        if (!(value >= 0.0f && value <= 600.0f)) reader.Problem(field, "expected seconds from 0 to 600");
    }
    std::string consent = "Applies";
    reader.Read("consentDialogState", consent);
    if (consent == "Unknown") {
        local.consentDialogState = ConsentDialogState::Unknown;
    } else if (consent == "Applies") {
        local.consentDialogState = ConsentDialogState::Applies;
    } else if (consent == "DoesNotApply") {
        local.consentDialogState = ConsentDialogState::DoesNotApply;
    } else {
        reader.Problem("consentDialogState",
                       "expected \"Unknown\", \"Applies\" or \"DoesNotApply\", found \"" + consent + "\"");
    }
    std::vector<std::string> outcomes;
    if (!reader.Has("loadOutcomes")) return;
    reader.Read("loadOutcomes", outcomes);
    local.loadOutcomes.clear();
    for (size_t i = 0; i < outcomes.size(); ++i) {
        if (outcomes[i] == "loaded") {
            local.loadOutcomes.push_back(LocalAdsSettings::LoadOutcome::Loaded);
        } else if (outcomes[i] == "failed") {
            local.loadOutcomes.push_back(LocalAdsSettings::LoadOutcome::Failed);
        } else {
            reader.Problem(fmt::format("loadOutcomes[{}]", i),
                           "expected \"loaded\" or \"failed\", found \"" + outcomes[i] + "\"");
        }
    }
}

void ReadAds(const DataReader& reader, ServicesSettings& settings) {
    reader.RejectUnknown({"sdkKey", "rewardedAdUnitIds", "localService"});
    reader.Read("sdkKey", settings.adsSdkKey);
    CheckShape(reader, "sdkKey", settings.adsSdkKey, 86, IsKeyChar, "letters, digits, '-' or '_'");
    if (const std::optional<DataReader> units = reader.Object("rewardedAdUnitIds")) {
        units->RejectUnknown({"android", "ios"});
        units->Read("android", settings.androidRewardedAdUnitId);
        units->Read("ios", settings.iosRewardedAdUnitId);
        CheckShape(*units, "android", settings.androidRewardedAdUnitId, 16, IsLowerHex,
                   "lowercase hexadecimal characters");
        CheckShape(*units, "ios", settings.iosRewardedAdUnitId, 16, IsLowerHex,
                   "lowercase hexadecimal characters");
    } else {
        reader.Problem("rewardedAdUnitIds", "expected {\"android\": ID, \"ios\": ID}");
    }
    if (const std::optional<DataReader> local = reader.Object("localService"))
        ReadLocalAds(*local, settings.localAds);
}

void ReadAttribution(const DataReader& reader, ServicesSettings& settings) {
    reader.RejectUnknown({"devKey", "isDebug"});
    reader.Read("devKey", settings.attributionDevKey);
    reader.Read("isDebug", settings.attributionDebug);
    CheckShape(reader, "devKey", settings.attributionDevKey, 22, IsAlnum, "letters or digits");
}

}  // namespace

const std::string& ServicesSettings::RewardedAdUnitId() const {
    return platform == Platform::IOS ? iosRewardedAdUnitId : androidRewardedAdUnitId;
}

ServicesSettings ServicesSettings::Load(DataProblems& problems) {
    ServicesSettings settings;
    const DataReader reader = Template::Scriptable::ContentFile::Read(FileName, problems);
    if (!reader.Loaded()) return settings;
    reader.RejectUnknown(
        {"platform", "ads", "attribution", "appstoreAppID", "privacyPolicyUrl", "desktopStorePage"});
    ReadPlatform(reader, settings);
    if (const std::optional<DataReader> ads = reader.Object("ads")) {
        ReadAds(*ads, settings);
    } else {
        reader.Problem("ads", "expected the ads section with sdkKey and rewardedAdUnitIds");
    }
    if (const std::optional<DataReader> attribution = reader.Object("attribution")) {
        ReadAttribution(*attribution, settings);
    } else {
        reader.Problem("attribution", "expected the attribution section with devKey");
    }
    reader.Read("appstoreAppID", settings.appstoreAppID);
    if (!std::all_of(settings.appstoreAppID.begin(), settings.appstoreAppID.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        reader.Problem("appstoreAppID", "expected digits only, or \"\" while the game is not in that store");
    reader.Read("privacyPolicyUrl", settings.privacyPolicyUrl);
    CheckWebAddress(reader, "privacyPolicyUrl", settings.privacyPolicyUrl);
    reader.Read("desktopStorePage", settings.desktopStorePage);
    CheckWebAddress(reader, "desktopStorePage", settings.desktopStorePage);
    return settings;
}

const ServicesSettings& ServicesSettings::Get() {
    std::optional<ServicesSettings>& settings = Loaded();
    if (!settings) {
        DataProblems problems;
        settings = Load(problems);
        engine::LogDataProblems(problems);
        engine::LocalAdsService::SetDefaultSettings(settings->localAds);
    }
    return *settings;
}

void ServicesSettings::Set(const ServicesSettings& value) {
    Loaded() = value;
    engine::LocalAdsService::SetDefaultSettings(value.localAds);
}

void ServicesSettings::Reload() {
    Loaded().reset();
}

}  // namespace Analytics
