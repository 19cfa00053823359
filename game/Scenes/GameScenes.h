#pragma once
#include <string>
#include <vector>

#include "game/Template/Scriptable/GameDataObject.h"

namespace Scenes {

/// The game's scene list: every battle level scene the game-data asset names.
namespace GameScenes {

/// Scene names of the asset in build order: the level list, then the random levels and
/// the tutorial scenes not already named, each once.
std::vector<std::string> BattleLevelNames(const Template::Scriptable::GameDataObject& gameData);
/// Registers the game's icons in the sprite sheet and its object templates (the level
/// canvas with its windows).
void RegisterTemplates();
/// Registers the templates, the start-up scene (build index 0) and the battle level scenes
/// of the standard asset "GameData".
void RegisterAll();

}  // namespace GameScenes

}  // namespace Scenes
