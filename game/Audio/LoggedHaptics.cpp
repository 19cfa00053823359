/*
 * Stands in for a vibration motor by writing debug log lines and keeping a running tap count.
 */
#include "game/Audio/LoggedHaptics.h"

#include <spdlog/spdlog.h>

namespace Audio {

void LoggedHaptics::Initialize() {
    spdlog::debug("haptics: ready (no motor; taps are logged)");
}

void LoggedHaptics::LightImpact() {
    ++taps;
    spdlog::debug("haptics: light impact {}", taps);
}

}  // namespace Audio
