#pragma once

namespace Kelmor_Game::Gameplay {
class Enemy_Bastion;
}
namespace Template::Managers {
class LevelManager;
}

namespace Scenes {

struct LevelSettings;

/// The set pieces of a battle level: the enemy's castle with its horsemen, the
/// reinforcements, the enemy balloons, the key draw with its key points, and the end bonus
/// of a completed game with its floating texts.
namespace BattleSetPieces {

/// Builds what `settings` asks for beside `enemy`.
void Build(const LevelSettings& settings, Kelmor_Game::Gameplay::Enemy_Bastion& enemy,
           Template::Managers::LevelManager& level);

}  // namespace BattleSetPieces

}  // namespace Scenes
