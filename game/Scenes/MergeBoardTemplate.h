#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/Scenes/ArmySettings.h"
#include "game/Scenes/BattleSettings.h"
#include "game/Template/Managers/InitObject.h"

namespace Kelmor_Game::Gameplay {
class Bastion;
}

namespace Scenes {

/// The merge board on the player's bastion roof: the archers' parent with the army save, the
/// board frame, the pit platforms, the cell highlight, the burst, the price list, and the
/// starting army on its cells. Also the player's archer templates the board spawns.
namespace MergeBoardTemplate {

/// Name of the player's archer template of `level` ("Player Archer 3").
std::string ArcherName(int level);
/// Registers the player's archer template of every unit level.
void RegisterArchers();
/// Builds the board on `bastion`'s roof at `roofHeight` with `crew` as the army of a new
/// game; appends the components the scene's Initer must start, in order.
void Build(Kelmor_Game::Gameplay::Bastion& bastion, float roofHeight,
           const std::vector<BattleSettings::Unit>& crew, const ArmySettings& army,
           std::vector<engine::Handle<Template::Managers::InitObject>>& startables);

}  // namespace MergeBoardTemplate

}  // namespace Scenes
