#pragma once

#include <optional>

#include "engine/platform/Network.h"
#include "engine/services/LocalAdsService.h"
#include "game/Analytics/ServicesSettings.h"
#include "game/Scenes/GameScenes.h"
#include "game/Template/Managers/GameManager.h"

/// The game as it ships (its scene list, data and local ads service) for one test. The scenes
/// and data belong to the test's app; the network and the services settings, which are the
/// process's, are put back afterwards. Declare it after the test's `engine::TestApp`, so it is
/// set up once the app exists and undone before the app goes.
class ShippedGame {
public:
    /// `consent`: the state the ads service reports for its privacy panel (none: as configured).
    explicit ShippedGame(
        std::optional<engine::ConsentDialogState> consent,
        engine::NetworkReachability network = engine::NetworkReachability::ReachableViaLocalAreaNetwork) {
        engine::Network::SetOverride(network);
        if (consent) {
            engine::LocalAdsSettings ads = Analytics::ServicesSettings::Get().localAds;
            ads.consentDialogState = *consent;
            engine::LocalAdsService::SetDefaultSettings(ads);
        }
        Scenes::GameScenes::RegisterAll();
    }
    ~ShippedGame() {
        engine::Network::SetOverride(std::nullopt);
        Analytics::ServicesSettings::Reload();
    }
    ShippedGame(const ShippedGame&) = delete;
    ShippedGame& operator=(const ShippedGame&) = delete;
};
