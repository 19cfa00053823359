#include "game/Analytics/ServicesSettings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/platform/DataTable.h"
#include "engine/services/LocalAdsService.h"
#include "game/Template/Scriptable/ContentFile.h"

namespace Analytics {
namespace {

using engine::ConsentDialogState;
using engine::DataProblems;
using engine::DataReader;
using engine::DataTable;
using engine::LocalAdsSettings;

std::optional<ServicesSettings>& Loaded() {
    // A static inside a function is built at the first call, so the cache is ready even for code
    // that runs while other static objects are being set up.
    static std::optional<ServicesSettings> settings;
    return settings;
}

bool AllOf(const std::string& value, bool (*accept)(unsigned char)) {
    return std::all_of(value.begin(), value.end(),
                       [&](char c) { return accept(static_cast<unsigned char>(c)); });
}

bool Fits(const std::string& value, size_t length, bool (*accept)(unsigned char)) {
    return value.size() == length && AllOf(value, accept);
}

bool IsKeyChar(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '_';
}

bool IsLowerHex(unsigned char c) {
    // Capitals do not pass: "3f" fits, "3F" does not.
    return std::isdigit(c) || (c >= 'a' && c <= 'f');
}

bool IsAlnum(unsigned char c) {
    return std::isalnum(c) != 0;
}

bool IsDigit(unsigned char c) {
    return std::isdigit(c) != 0;
}

/// A web address read into `member`.
template <std::string ServicesSettings::*member>
void ReadWebAddress(const DataReader& reader, std::string_view field, ServicesSettings& settings) {
    std::string& value = settings.*member;
    reader.Read(field, value);
    if (!value.starts_with("https://") && !value.starts_with("http://"))
        reader.Problem(field, "expected an http:// or https:// address, found \"" + value + "\"");
}

void ReadPlatform(const DataReader& reader, std::string_view field, ServicesSettings& settings) {
    std::string name = "android";
    reader.Read(field, name);
    if (name == "android") {
        settings.platform = ServicesSettings::Platform::Android;
    } else if (name == "ios") {
        settings.platform = ServicesSettings::Platform::IOS;
    } else {
        reader.Problem(field, "expected \"android\" or \"ios\", found \"" + name + "\"");
    }
}

void ReadConsent(const DataReader& reader, std::string_view field, LocalAdsSettings& local) {
    std::string consent = "Applies";
    reader.Read(field, consent);
    if (consent == "Unknown") {
        local.consentDialogState = ConsentDialogState::Unknown;
    } else if (consent == "Applies") {
        local.consentDialogState = ConsentDialogState::Applies;
    } else if (consent == "DoesNotApply") {
        local.consentDialogState = ConsentDialogState::DoesNotApply;
    } else {
        reader.Problem(field,
                       "expected \"Unknown\", \"Applies\" or \"DoesNotApply\", found \"" + consent + "\"");
    }
}

void ReadLoadOutcomes(const DataReader& reader, std::string_view field, LocalAdsSettings& local) {
    if (!reader.Has(field)) return;
    std::vector<std::string> outcomes;
    reader.Read(field, outcomes);
    local.loadOutcomes.clear();
    for (size_t i = 0; i < outcomes.size(); ++i) {
        if (outcomes[i] == "loaded") {
            local.loadOutcomes.push_back(LocalAdsSettings::LoadOutcome::Loaded);
        } else if (outcomes[i] == "failed") {
            local.loadOutcomes.push_back(LocalAdsSettings::LoadOutcome::Failed);
        } else {
            reader.Problem(fmt::format("{}[{}]", field, i),
                           "expected \"loaded\" or \"failed\", found \"" + outcomes[i] + "\"");
        }
    }
}

bool IsDelay(const float& seconds) {
    return seconds >= 0.0f && seconds <= 600.0f;
}

const DataTable<ServicesSettings>& FileTable() {
    static const DataTable<LocalAdsSettings> localTable{
        {"initSeconds", &LocalAdsSettings::initSeconds, IsDelay, "expected seconds from 0 to 600"},
        {"loadSeconds", &LocalAdsSettings::loadSeconds, IsDelay, "expected seconds from 0 to 600"},
        {"videoSeconds", &LocalAdsSettings::videoSeconds, IsDelay, "expected seconds from 0 to 600"},
        {"consentDialogState", ReadConsent},
        {"loadOutcomes", ReadLoadOutcomes},
    };
    static const DataTable<ServicesSettings> unitTable{
        {"android", &ServicesSettings::androidRewardedAdUnitId,
         [](const std::string& id) { return Fits(id, 16, IsLowerHex); },
         "expected 16 lowercase hexadecimal characters"},
        {"ios", &ServicesSettings::iosRewardedAdUnitId,
         [](const std::string& id) { return Fits(id, 16, IsLowerHex); },
         "expected 16 lowercase hexadecimal characters"},
    };
    static const DataTable<ServicesSettings> adsTable{
        {"sdkKey", &ServicesSettings::adsSdkKey,
         [](const std::string& key) { return Fits(key, 86, IsKeyChar); },
         "expected 86 letters, digits, '-' or '_'"},
        {"rewardedAdUnitIds", unitTable, "expected {\"android\": ID, \"ios\": ID}"},
        {"localService", &ServicesSettings::localAds, localTable},
    };
    static const DataTable<ServicesSettings> attributionTable{
        {"devKey", &ServicesSettings::attributionDevKey,
         [](const std::string& key) { return Fits(key, 22, IsAlnum); }, "expected 22 letters or digits"},
        {"isDebug", &ServicesSettings::attributionDebug},
    };
    static const DataTable<ServicesSettings> table{
        {"platform", ReadPlatform},
        {"ads", adsTable, "expected the ads section with sdkKey and rewardedAdUnitIds"},
        {"attribution", attributionTable, "expected the attribution section with devKey"},
        {"appstoreAppID", &ServicesSettings::appstoreAppID,
         [](const std::string& id) { return AllOf(id, IsDigit); },
         "expected digits only, or \"\" while the game is not in that store"},
        {"privacyPolicyUrl", ReadWebAddress<&ServicesSettings::privacyPolicyUrl>},
        {"desktopStorePage", ReadWebAddress<&ServicesSettings::desktopStorePage>},
    };
    return table;
}

}  // namespace

const std::string& ServicesSettings::RewardedAdUnitId() const {
    return platform == Platform::IOS ? iosRewardedAdUnitId : androidRewardedAdUnitId;
}

ServicesSettings ServicesSettings::Load(DataProblems& problems) {
    ServicesSettings settings;
    const DataReader reader = Template::Scriptable::ContentFile::Read(FileName, problems);
    if (reader.Loaded()) FileTable().Read(reader, settings);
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
