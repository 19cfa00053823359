#pragma once
#include <string>

namespace Bot {

/// How one level the bot played went.
struct LevelReport {
    std::string name;
    bool won = false;
    /// Shots the bot fired.
    int turns = 0;
    /// Game time from the start of the battle to its result screen.
    double seconds = 0.0;
    /// Archers bought and merges made on the merge screen before the battle.
    int bought = 0;
    /// Of those, archers bought by watching a video.
    int byVideo = 0;
    int merges = 0;
    /// The board offered to grow, and grew, on the merge screen.
    bool offered = false;
    bool extended = false;
    /// The highest archer level on the board when the battle started.
    int armyLevel = 0;
    /// Bombs thrown, structure pieces knocked loose and structures brought down.
    int bombs = 0;
    int loosened = 0;
    int downed = 0;
    /// Empty when the level ran to a result screen; else what went wrong.
    std::string fault;
};

}  // namespace Bot
