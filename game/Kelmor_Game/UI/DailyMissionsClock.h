#pragma once
#include <ctime>
#include <optional>

// The local time of day the missions follow: the platform's, or one a test sets.
namespace Kelmor_Game::UI::DailyMissionsClock {

/// The local time now (the set one while a test has set it).
std::tm Now();
/// Today's date as one number, year, month and day: 20270102.
int Date();
/// Whole seconds from now to the next local midnight.
int SecondsToMidnight();
/// Makes the clock read `local` until reset with nullopt.
void SetOverride(std::optional<std::tm> local);
/// Makes the clock run on from `local` now, as the platform's clock runs (a command line's
/// starting time, to cross a midnight in a run).
void StartAt(const std::tm& local);

}  // namespace Kelmor_Game::UI::DailyMissionsClock
