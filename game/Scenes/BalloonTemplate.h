#pragma once
#include <string_view>
#include <vector>

#include "game/Scenes/BalloonSettings.h"

namespace Kelmor_Game {
class Baloon;
namespace Gameplay {
class Enemy_Bastion;
}
}  // namespace Kelmor_Game

namespace Scenes {

/// The enemy balloon: a striped envelope, ropes, a basket with an enemy archer standing in it
/// and a charge hanging below, which goes off where the balloon lands.
namespace BalloonTemplate {

/// The template's name (a balloon with a level-1 archer and the default charge).
inline constexpr std::string_view Name = "Enemy Balloon";
/// Height of the carried archer's feet, on the basket's floor, from the envelope's middle.
inline constexpr float ArcherFeet = -4.1f;

/// Registers the template with Templates.
void Register();
/// One balloon of `settings`, at the origin and still.
Kelmor_Game::Baloon& BuildOne(const BalloonSettings& settings);
/// Builds the balloons of a level in the enemy's crew, placed from the foot of `enemy`.
void Build(const std::vector<BalloonSettings>& balloons, Kelmor_Game::Gameplay::Enemy_Bastion& enemy);

}  // namespace BalloonTemplate

}  // namespace Scenes
