#pragma once
#include <vector>

#include "game/Scenes/StructureSettings.h"

namespace Kelmor_Game {
class Destroyable;
}
namespace Kelmor_Game::Gameplay {
class Enemy_Bastion;
}

namespace Scenes {

/// Builds a level's destructible structures from their settings: an intact model drawn as
/// one mesh, kinematic box pieces on the "TowerParts" layer grouped in layers, the
/// decorations a blast sweeps away, and the archers standing on top, who join the enemy crew.
namespace StructureTemplate {

/// Physics layer of the pieces while they stand.
inline constexpr int PartsLayer = 22;

/// Builds `structures`, each placed from the foot of `enemy`.
std::vector<Kelmor_Game::Destroyable*> Build(const std::vector<StructureSettings>& structures,
                                             Kelmor_Game::Gameplay::Enemy_Bastion& enemy);

}  // namespace StructureTemplate

}  // namespace Scenes
