#pragma once
#include <memory>
#include <string>

#include "game/Template/Scriptable/GameDataObject.h"

namespace Scenes {

/// Developer scenes that open a battle level straight on its win or lose screen, to look at
/// the result screens without playing ("WinScreenPreview", "LoseScreenPreview"), and on a win
/// that offers the bonus roulette ("RoulettePreview").
namespace ResultPreviewScenes {

inline constexpr const char* WinScene = "WinScreenPreview";
inline constexpr const char* LoseScene = "LoseScreenPreview";
inline constexpr const char* RouletteScene = "RoulettePreview";

/// Registers the preview scenes on the level `levelScene`.
void Register(const std::string& levelScene, std::shared_ptr<Template::Scriptable::GameDataObject> gameData);

}  // namespace ResultPreviewScenes

}  // namespace Scenes
