#pragma once
#include <string>

#include "app/bot/LevelReport.h"

namespace Bot {

/// What the bot's merge screens came to over a run: the army's highest level, the merges
/// made, and where the board first offered to grow and grew.
class ArmySummary {
public:
    /// Counts one level's merge screen.
    void Add(const LevelReport& report);
    /// Prints the one-line summary.
    void Print() const;

private:
    int highestLevel = 0;
    int merges = 0;
    std::string offeredAt;
    std::string extendedAt;
};

}  // namespace Bot
