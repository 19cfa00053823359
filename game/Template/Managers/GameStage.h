#pragma once

namespace Template::Managers {

/// The stage of the current level.
enum class GameStage : int {
    /// Loaded, waiting for the first tap.
    StartWait = 0,
    /// Being played.
    Game = 1,
    /// Ended; result screens are up.
    EndWait = 2,
};

}  // namespace Template::Managers
