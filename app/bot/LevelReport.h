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
    /// Enemy balloons shot down, and whether the level's key was collected.
    int balloons = 0;
    bool key = false;
    /// The win screen offered the bonus roulette, and the factor its video paid (1: none).
    bool roulette = false;
    int rouletteFactor = 1;
    /// The chest room came up after this level: chests opened there, and a skin won.
    bool chestRoom = false;
    int chestsOpened = 0;
    bool skinWon = false;
    /// Daily missions paid on the merge screen before this level, and the missions' chest.
    int missionsPaid = 0;
    bool missionChest = false;
    /// Empty when the level ran to a result screen; else what went wrong.
    std::string fault;
};

}  // namespace Bot
