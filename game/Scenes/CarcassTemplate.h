#pragma once
#include <vector>

#include "game/Scenes/CarcassSettings.h"

namespace Kelmor_Game::Gameplay {
class Enemy_Bastion;
}

namespace Scenes::CarcassTemplate {

/// Lays the level's carcasses on the field before the enemy bastion: a low-poly beast of boxes
/// whose body a blast's sweep finds and whose legs and head hang from it by joints.
void Build(const std::vector<CarcassSettings>& carcasses, const Kelmor_Game::Gameplay::Enemy_Bastion& enemy);

}  // namespace Scenes::CarcassTemplate
