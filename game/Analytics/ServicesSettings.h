#pragma once
#include <string>

#include "engine/platform/DataProblem.h"
#include "engine/services/LocalAdsSettings.h"

namespace Analytics {

/// The settings of the outside services, from settings.json in the content folder: the keys
/// and ad unit ids (placeholders of the right shape), the store and policy links and how the local ads
/// stand-in behaves.
struct ServicesSettings {
    /// The phone platform whose ad unit and store paths this build follows.
    enum class Platform { Android, IOS };

    /// The file inside the content folder.
    static constexpr const char* FileName = "settings.json";

    Platform platform = Platform::Android;
    /// The ads SDK key: 86 letters, digits, '-' or '_'.
    std::string adsSdkKey;
    /// Rewarded ad unit ids, 16 lowercase hexadecimal characters each.
    std::string androidRewardedAdUnitId;
    std::string iosRewardedAdUnitId;
    /// The attribution SDK's developer key: 22 letters or digits.
    std::string attributionDevKey;
    bool attributionDebug = false;
    /// The game's numeric App Store id; empty while the game is not in that store.
    std::string appstoreAppID;
    /// The privacy-policy page the privacy panel opens.
    std::string privacyPolicyUrl;
    /// The store page the rate panel opens on a desktop build.
    std::string desktopStorePage;
    /// How the local ads stand-in behaves.
    engine::LocalAdsSettings localAds;

    /// The rewarded ad unit of `platform`.
    const std::string& RewardedAdUnitId() const;

    /// The settings of the content folder, read once (problems are logged; defaults stand in).
    /// The local ads stand-in takes its behaviour from them.
    static const ServicesSettings& Get();
    /// Replaces what Get returns (tests); the next Reload reads the file again.
    static void Set(const ServicesSettings& settings);
    /// Forgets what was read, so the next Get reads the file again.
    static void Reload();
    /// Reads settings.json of the content folder, adding every mistake to `problems`.
    static ServicesSettings Load(engine::DataProblems& problems);
};

}  // namespace Analytics
