/*
 * Folds the level reports into running totals and prints them as one line at the end of a run.
 */
#include "app/bot/ArmySummary.h"

#include <algorithm>

#include <fmt/format.h>

namespace Bot {

void ArmySummary::Add(const LevelReport& report) {
    // Reports with army levels 3, 5 and 4 leave 5 here, while their merges add up.
    highestLevel = std::max(highestLevel, report.armyLevel);
    merges += report.merges;
    // An empty name means not seen yet, so the first level that offered stays and later ones are
    // ignored.
    if (report.offered && offeredAt.empty()) offeredAt = report.name;
    if (report.extended && extendedAt.empty()) extendedAt = report.name;
}

void ArmySummary::Print() const {
    const auto level = [](const std::string& name) { return name.empty() ? std::string("no level") : name; };
    fmt::print("army: highest level {}, {} merges; board extension offered on {}, taken on {}\n",
               highestLevel, merges, level(offeredAt), level(extendedAt));
}

}  // namespace Bot
