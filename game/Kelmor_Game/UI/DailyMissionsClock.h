#pragma once
#include <ctime>
#include <optional>

// The local time of day the missions follow: the platform's, or one a test sets.
namespace Kelmor_Game::UI::DailyMissionsClock {

/// The local time now (the set one while a test has set it).
std::tm Now();
/// Day of the month now, 1 to 31.
int DayOfMonth();
/// Whole seconds from now to the next local midnight.
int SecondsToMidnight();
/// Makes the clock read `local` until reset with nullopt.
void SetOverride(std::optional<std::tm> local);

}  // namespace Kelmor_Game::UI::DailyMissionsClock
