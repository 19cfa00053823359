#pragma once
#include <optional>
#include <set>
#include <string>

#include "app/bot/BotFinger.h"
#include "engine/core/Math.h"

namespace Kelmor_Game {
class Merger;
namespace Gameplay {
class ArrowmanData;
}
}  // namespace Kelmor_Game

namespace Bot {

/// The bot's hands on the merge screen: it buys archers while coins and room allow (and one a
/// screen for a video when the coins fall short), drags
/// equal archers onto each other when the board is full and it can buy another, plays the
/// level-2 merge tutorial through, and takes the board extension when it is offered.
class BotArmy {
public:
    explicit BotArmy(BotFinger& finger) : finger(finger) {}

    /// What one merge screen came to.
    struct Outcome {
        int bought = 0;
        /// Of those, archers bought by watching a video.
        int byVideo = 0;
        int merges = 0;
        /// The board offered to grow during this screen.
        bool offered = false;
        /// The board grew during this screen.
        bool extended = false;
        /// Empty when the screen went as planned; else what stopped the bot.
        std::string fault;
    };

    /// Works the merge screen of the level that has just come up, before Start is tapped.
    Outcome Prepare();
    /// The highest level of an archer on the board; 0 without a board.
    static int HighestLevel();

private:
    /// Taps the purchase button once when it takes taps and the board has room; coins only,
    /// unless `video` allows the rewarded video when they fall short (counted in `outcome`).
    bool Buy(bool video, Outcome& outcome);
    /// The merge tutorial asks for a merge, or the board is full and the coins (or, with
    /// `video`, a video) buy one more.
    static bool MergeWanted(bool video);
    /// Drags one archer of the first equal pair onto the other; false when none is left.
    bool MergeOnePair(Outcome& outcome);
    /// Taps the pit extension when it shows and sits through its video.
    bool TakeExtension();
    /// Drags `from` onto `to`'s cell the way a finger does: press and hold, move, lift.
    void DragOnto(const Kelmor_Game::Gameplay::ArrowmanData& from,
                  const Kelmor_Game::Gameplay::ArrowmanData& to);
    /// Waits, as a person would, for a tutorial prompt that follows the last step; false once
    /// the Start button shows or nothing comes.
    bool AwaitPrompt();
    /// The screen point of a world point, when the scene's camera sees it.
    static std::optional<engine::Vector2> ScreenPoint(const engine::Vector3& world);

    BotFinger& finger;
    /// Levels whose pairs did not merge on this screen (the top level merges no further).
    std::set<int> stuckLevels;
};

}  // namespace Bot
