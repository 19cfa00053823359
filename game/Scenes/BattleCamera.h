#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "game/Scenes/LevelSettings.h"
#include "game/Template/Managers/CameraFollow.h"

namespace Scenes {

/// The battle camera's views and speeds, set on a level's camera object.
namespace BattleCamera {

/// The aiming view of a level: where the camera stands and its Euler angles (degrees).
struct AimPlacement {
    /// Camera position in the world.
    engine::Vector3 pos{0.0f};
    /// Camera Euler angles, degrees.
    engine::Vector3 rot{0.0f};
};

/// The aiming view: from the level's aim camera offset, turned halfway between the player's crew
/// and the enemy's, then lifted to leave room for the preview's arc.
AimPlacement AimView(const LevelSettings& settings);
/// What is wrong with a level's aiming view on a portrait phone (the enemy or the crew off the
/// picture, or the camera outside the level's limits), or empty.
std::string AimViewProblem(const LevelSettings& settings);

/// Adds the follow component (with its four views) and the look-at component (off) to `camera`.
Template::CameraFollow& Add(engine::GameObject& camera, const LevelSettings& settings);

}  // namespace BattleCamera

}  // namespace Scenes
