#pragma once
#include <vector>

#include "game/Template/Managers/CompletedTutors.h"
#include "game/Template/Managers/GameStage.h"
#include "game/Template/Tweaks/Event.h"

namespace Template::Managers {

/// Where one game is in its levels: the stage of the level in play, the events of its start
/// and end, what LoadLevel chose and the random levels drawn lately. GameManager (UIManager for
/// the draws) publishes each under its own name.
struct GameFlow {
    GameStage stage = GameStage::StartWait;
    /// Raised when the level enters the Game stage.
    Tweaks::Event<> startGame;
    /// Raised when the level ends.
    Tweaks::Event<> endGame;
    /// Raised just before startGame when the level was started by a tap.
    Tweaks::Event<> tapToPlayUI;
    /// The scene being played was substituted by a tutorial scene.
    bool isTutorial = false;
    /// The finished tutorials, read by LoadLevel.
    CompletedTutors completedTutors;
    /// CompletedLevels when the current level was chosen.
    int currentLevelNumber = 0;
    /// Level instance id of the current level's scene name.
    int currentLevelInstanceID = -1;
    /// Indices drawn at random once the level list was completed, so the next draw avoids them.
    std::vector<int> lastLevels;
};

}  // namespace Template::Managers
