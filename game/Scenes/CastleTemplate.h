#pragma once
#include "game/Scenes/CastleSettings.h"

namespace Kelmor_Game::Gameplay {
class Enemy_Bastion;
}

namespace Scenes {

/// The enemy castle of a level: a keep behind the gate, a door that swings open, and the
/// horsemen of the "castle" block, who wait inside until the Start button sends them out.
namespace CastleTemplate {

/// Name of the level canvas button whose press starts the ride out.
inline constexpr const char* StartButton = "Start Button";

/// Builds the castle of `settings` beside `enemy`; nothing when it has no horsemen.
void Build(const CastleSettings& settings, Kelmor_Game::Gameplay::Enemy_Bastion& enemy);

}  // namespace CastleTemplate

}  // namespace Scenes
