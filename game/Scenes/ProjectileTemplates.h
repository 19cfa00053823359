#pragma once
#include <string_view>

namespace Kelmor_Game::Bomb {
class BombExplosion;
}

namespace Scenes {

/// The projectile and preview-dot templates of a battle: the arrow, the axe, the bee arrow,
/// the bomb and the dot.
namespace ProjectileTemplates {

inline constexpr std::string_view ArrowName = "Arrow";
inline constexpr std::string_view AxeName = "Axe";
inline constexpr std::string_view BeeArrowName = "BeeArrow";
inline constexpr std::string_view BombName = "Bomb";
inline constexpr std::string_view DotName = "TrajectoryDot";

/// Registers the templates with Templates.
void Register();
/// Gives `charge` the bomb's blast: a white flash, an orange fireball and grey smoke rising
/// after it, played where it goes off.
void AddBlast(Kelmor_Game::Bomb::BombExplosion& charge);

}  // namespace ProjectileTemplates

}  // namespace Scenes
