#pragma once
#include <vector>

#include "game/Scenes/ReinforceSettings.h"

namespace Kelmor_Game::Gameplay {
class Enemy_Bastion;
}
namespace Template::Managers {
class LevelManager;
}

namespace Scenes {

/// The enemy's reinforcements of a level: every group built with the level, hidden off to
/// the side, and the arrival check hung on the level's changes of turn.
namespace ReinforceTemplate {

/// Builds the groups of `groups` for `enemy`; nothing for an empty list.
void Build(const std::vector<ReinforceSettings>& groups, Kelmor_Game::Gameplay::Enemy_Bastion& enemy,
           Template::Managers::LevelManager& level);

}  // namespace ReinforceTemplate

}  // namespace Scenes
