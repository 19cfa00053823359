#pragma once
#include "game/Scenes/ArmySettings.h"
#include "game/Scenes/SkinSettings.h"

namespace Scenes {

/// The templates the bastion skins name: each skin's tower and its podium for every merge pit.
namespace SkinTemplates {

/// Registers (or replaces) the towers of `skins`, `height` high, and their podiums for the
/// pits of `army`.
void Register(const SkinSettings& skins, float height, const ArmySettings& army);

}  // namespace SkinTemplates

}  // namespace Scenes
