#include "game/Kelmor_Game/UI/DailyMissionsClock.h"

#include <cmath>

namespace Kelmor_Game::UI::DailyMissionsClock {

namespace {

std::optional<std::tm>& Override() {
    static std::optional<std::tm> local;
    return local;
}

}  // namespace

std::tm Now() {
    if (Override()) return *Override();
    const std::time_t now = std::time(nullptr);
    // The game reads the clock on its main thread only, so the shared result is safe.
    return *std::localtime(&now);
}

int DayOfMonth() {
    return Now().tm_mday;
}

int SecondsToMidnight() {
    std::tm now = Now();
    std::tm midnight = now;
    midnight.tm_mday += 1;
    midnight.tm_hour = midnight.tm_min = midnight.tm_sec = 0;
    // mktime carries the day over month ends and knows the day's length across clock changes.
    midnight.tm_isdst = -1;
    const double seconds = std::difftime(std::mktime(&midnight), std::mktime(&now));
    return static_cast<int>(std::lround(seconds));
}

void SetOverride(std::optional<std::tm> local) {
    Override() = local;
}

}  // namespace Kelmor_Game::UI::DailyMissionsClock
