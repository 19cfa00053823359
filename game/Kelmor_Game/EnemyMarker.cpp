#include "game/Kelmor_Game/EnemyMarker.h"

#include <cmath>

#include "engine/core/Time.h"
#include "game/Template/Managers/CameraFollow.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"

namespace Kelmor_Game {

using Template::Managers::LevelManager;

bool EnemyMarker::PlayerAims() {
    const LevelManager* level = Template::Managers::GameManager::CurrentLevel();
    const Template::CameraFollow* follow = Template::CameraFollow::Instance();
    // Boss scenes switch the battle camera off: their fight is elsewhere.
    return level && follow && follow->IsActiveAndEnabled() &&
           level->gameStage == LevelManager::GameStage::Game && level->turn == LevelManager::Turn::Player &&
           follow->GetMode() == Template::CameraFollow::CameraMode::Player;
}

void EnemyMarker::Update() {
    engine::GameObject* shown = arrow.Get();
    if (!shown) return;
    const bool aiming = PlayerAims();
    if (shown->ActiveSelf() != aiming) shown->SetActive(aiming);
    if (!aiming) return;
    const float lift = bob * std::sin(engine::Time::GameTime() * bobSpeed);
    shown->GetTransform().SetLocalPosition({0.0f, lift, 0.0f});
}

}  // namespace Kelmor_Game
