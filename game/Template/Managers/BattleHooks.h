#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "game/Template/Tweaks/Event.h"

namespace Template::Managers {

/// What the battle's bastions are given from outside for one game: who hears the end of a
/// battle and how the game canvas is hit-tested. Bastion and Player_Bastion publish them.
struct BattleHooks {
    /// Raised when the battle ends: true when the player won.
    Tweaks::Event<bool> onBattleEnd;
    /// The game canvas's hit test, handed to every player bastion at its turn.
    std::function<bool(engine::Vector2)> canvasRaycaster;
};

}  // namespace Template::Managers
