#pragma once
#include <memory>
#include <string>

#include "game/Template/Scriptable/GameDataObject.h"

namespace Scenes {

/// Builds a battle level scene: the game manager with its game-data asset, the level manager
/// with the level's settings, an Initer, the ground, the battle camera, the sun, the level's
/// environments, and the audio, haptics and localization managers.
namespace BattleLevelScene {

/// Builds the scene `sceneName` into the scene being loaded.
void Build(const std::string& sceneName, std::shared_ptr<Template::Scriptable::GameDataObject> gameData);

}  // namespace BattleLevelScene

}  // namespace Scenes
