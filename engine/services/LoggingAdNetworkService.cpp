/*
 * Counts and logs every initialisation; repeated calls are not ignored.
 */
#include "engine/services/LoggingAdNetworkService.h"

#include <spdlog/spdlog.h>

namespace engine {

void LoggingAdNetworkService::Initialize() {
    ++initializations;
    spdlog::info("ad network: initialised");
}

}  // namespace engine
