#include "game/Kelmor_Game/UI/DailyMissionsClock.h"

#include <cmath>

namespace Kelmor_Game::UI::DailyMissionsClock {

namespace {

std::optional<std::tm>& Override() {
    static std::optional<std::tm> local;
    return local;
}

/// Seconds the clock runs ahead of the platform's.
std::time_t& Ahead() {
    static std::time_t seconds = 0;
    return seconds;
}

}  // namespace

std::tm Now() {
    if (Override()) return *Override();
    const std::time_t now = std::time(nullptr) + Ahead();
    // The game reads the clock on its main thread only, so the shared result is safe.
    return *std::localtime(&now);
}

int Date() {
    const std::tm now = Now();
    return (now.tm_year + 1900) * 10000 + (now.tm_mon + 1) * 100 + now.tm_mday;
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

void StartAt(const std::tm& local) {
    std::tm start = local;
    start.tm_isdst = -1;
    Ahead() = std::mktime(&start) - std::time(nullptr);
}

}  // namespace Kelmor_Game::UI::DailyMissionsClock
