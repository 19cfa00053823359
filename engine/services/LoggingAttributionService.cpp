/*
 * Turns each attribution call into a line of text that is both logged and kept for Calls.
 */
#include "engine/services/LoggingAttributionService.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/services/SecretMask.h"

namespace engine {

void LoggingAttributionService::SetIsDebug(bool debug) {
    Record(fmt::format("SetIsDebug {}", debug));
}

void LoggingAttributionService::InitSdk(std::string_view devKey, std::string_view appId) {
    // Only the key is masked; the app id is recorded whole.
    Record(fmt::format("InitSdk devKey={} appId={}", MaskSecret(devKey), appId));
}

void LoggingAttributionService::StartSdk() {
    started = true;
    Record("StartSdk");
}

void LoggingAttributionService::Record(std::string call) {
    // Logged first, because the next line moves the text away.
    spdlog::info("attribution: {}", call);
    calls.push_back(std::move(call));
}

}  // namespace engine
