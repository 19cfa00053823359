/*
 * Keeps a record of social SDK calls and passes cover changes on to the callback given to Init.
 */
#include "engine/services/LocalSocialService.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace engine {

void LocalSocialService::Init(InitCallback onInit, VisibilityCallback onVisibility) {
    Record("Init");
    initialized = !failInit;
    visibility = std::move(onVisibility);
    // Runs inside Init, and after a failure too, so the callback has to ask IsInitialized.
    if (onInit) onInit();
}

void LocalSocialService::ActivateApp() {
    Record("ActivateApp");
}

void LocalSocialService::SetAdvertiserTrackingEnabled(bool enabled) {
    Record(fmt::format("SetAdvertiserTrackingEnabled {}", enabled));
}

void LocalSocialService::CoverGame(bool covered) {
    // Does nothing until Init has supplied a callback.
    if (visibility) visibility(!covered);
}

void LocalSocialService::Record(std::string call) {
    spdlog::info("social: {}", call);
    calls.push_back(std::move(call));
}

}  // namespace engine
