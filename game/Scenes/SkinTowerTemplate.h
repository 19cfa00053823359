#pragma once
#include "engine/core/GameObject.h"
#include "game/Scenes/SkinSettings.h"

namespace Scenes {

/// The procedural towers of the bastion skins: every style stands on the bastion's 5 x 8
/// footprint with its roof at the battle's height, where the merge board lies.
namespace SkinTowerTemplate {

/// Builds a tower of `look`, `height` high, its foot at its object's origin (one mesh).
engine::GameObject& Build(const SkinSettings::TowerLook& look, float height);

}  // namespace SkinTowerTemplate

}  // namespace Scenes
