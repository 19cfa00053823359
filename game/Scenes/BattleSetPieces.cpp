#include "game/Scenes/BattleSetPieces.h"

#include "engine/core/GameObject.h"
#include "game/Kelmor_Game/Gameplay/EnemyEndBonus.h"
#include "game/Kelmor_Game/Gameplay/Enemy_Bastion.h"
#include "game/Kelmor_Game/Keys/KeyGenerator.h"
#include "game/Scenes/BalloonTemplate.h"
#include "game/Scenes/BonusTextTemplate.h"
#include "game/Scenes/CastleTemplate.h"
#include "game/Scenes/KeyBalloonTemplate.h"
#include "game/Scenes/LevelSettings.h"
#include "game/Scenes/ReinforceTemplate.h"

namespace Scenes::BattleSetPieces {

namespace {

using Kelmor_Game::Keys::KeyGenerator;

/// The key draw of a level with key points.
void BuildKeyGenerator(const std::vector<KeyPointSettings>& keyPoints) {
    if (keyPoints.empty()) return;
    KeyBalloonTemplate::Register();
    auto& generator = engine::GameObject::Create("Key Generator").AddComponent<KeyGenerator>();
    for (const KeyPointSettings& point : keyPoints) generator.AddPoint(point.position);
}

}  // namespace

void Build(const LevelSettings& settings, Kelmor_Game::Gameplay::Enemy_Bastion& enemy,
           Template::Managers::LevelManager& level) {
    BonusTextTemplate::Register();
    BalloonTemplate::Register();
    enemy.GetGameObject().AddComponent<Kelmor_Game::Gameplay::EnemyEndBonus>();
    CastleTemplate::Build(settings.castle, enemy);
    ReinforceTemplate::Build(settings.reinforcements, enemy, level);
    BalloonTemplate::Build(settings.balloons, enemy);
    BuildKeyGenerator(settings.keyPoints);
}

}  // namespace Scenes::BattleSetPieces
