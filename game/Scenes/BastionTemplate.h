#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "game/Scenes/BattleSettings.h"
#include "game/Template/Managers/InitObject.h"

namespace Kelmor_Game::Gameplay {
class Player_Bastion;
class Enemy_Bastion;
}  // namespace Kelmor_Game::Gameplay

namespace Scenes {

/// Builds the two bastions of a battle with their crews and previews, and the battle's
/// services: the projectile table, the pools and the camera shake.
namespace BastionTemplate {

/// What was built; `startables` lists the components the scene's Initer starts, in order.
struct Built {
    Kelmor_Game::Gameplay::Player_Bastion* player = nullptr;
    Kelmor_Game::Gameplay::Enemy_Bastion* enemy = nullptr;
    std::vector<engine::Handle<Template::Managers::InitObject>> startables;
};

/// Builds the battle of `settings`, the player's bastion at `playerX`, the enemy's
/// `settings.distance` further along x.
Built Build(const BattleSettings& settings, float playerX);

}  // namespace BastionTemplate

}  // namespace Scenes
