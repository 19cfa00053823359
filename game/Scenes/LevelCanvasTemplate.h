#pragma once
#include <string_view>

#include "engine/core/GameObject.h"
#include "game/Template/Managers/GameManager.h"

namespace Scenes {

/// The canvas of a battle level: level number, Start button, side and ammunition buttons,
/// the input lock, the win and lose screens with their coin badge, all run by a UIManager.
namespace LevelCanvasTemplate {

/// The template's name in the game data ("canvas"); battle levels get it when theirs names none.
inline constexpr std::string_view Name = Template::Managers::GameManager::DefaultCanvas;

/// Registers the template.
void Register();
/// Builds one copy; its managers join the scene's Initer when there is one.
engine::GameObject& Build();

}  // namespace LevelCanvasTemplate

}  // namespace Scenes
