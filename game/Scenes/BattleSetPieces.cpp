#include "game/Scenes/BattleSetPieces.h"

#include "engine/core/GameObject.h"
#include "game/Kelmor_Game/Gameplay/EnemyEndBonus.h"
#include "game/Kelmor_Game/Gameplay/Enemy_Bastion.h"
#include "game/Scenes/BonusTextTemplate.h"
#include "game/Scenes/CastleTemplate.h"
#include "game/Scenes/LevelSettings.h"
#include "game/Scenes/ReinforceTemplate.h"

namespace Scenes::BattleSetPieces {

void Build(const LevelSettings& settings, Kelmor_Game::Gameplay::Enemy_Bastion& enemy,
           Template::Managers::LevelManager& level) {
    BonusTextTemplate::Register();
    enemy.GetGameObject().AddComponent<Kelmor_Game::Gameplay::EnemyEndBonus>();
    CastleTemplate::Build(settings.castle, enemy);
    ReinforceTemplate::Build(settings.reinforcements, enemy, level);
}

}  // namespace Scenes::BattleSetPieces
