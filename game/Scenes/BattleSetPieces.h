#pragma once

namespace Kelmor_Game::Gameplay {
class Enemy_Bastion;
}
namespace Template::Managers {
class LevelManager;
}

namespace Scenes {

struct LevelSettings;

/// The enemy's set pieces of a battle level: the castle with its horsemen, the
/// reinforcements, and the end bonus of a completed game with its floating texts.
namespace BattleSetPieces {

/// Builds what `settings` asks for beside `enemy`.
void Build(const LevelSettings& settings, Kelmor_Game::Gameplay::Enemy_Bastion& enemy,
           Template::Managers::LevelManager& level);

}  // namespace BattleSetPieces

}  // namespace Scenes
