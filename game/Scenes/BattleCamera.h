#pragma once
#include "engine/core/GameObject.h"
#include "game/Scenes/LevelSettings.h"
#include "game/Template/Managers/CameraFollow.h"

namespace Scenes {

/// The battle camera's views and speeds, set on a level's camera object.
namespace BattleCamera {

/// Adds the follow component (with its four views) and the look-at component (off) to `camera`.
Template::CameraFollow& Add(engine::GameObject& camera, const LevelSettings& settings);

}  // namespace BattleCamera

}  // namespace Scenes
