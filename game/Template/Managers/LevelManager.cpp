#include "game/Template/Managers/LevelManager.h"

#include <vector>

#include "engine/core/Find.h"
#include "game/Kelmor_Game/ArrowsRemovePool.h"
#include "game/Kelmor_Game/Gameplay/ArrowsPool.h"
#include "game/Template/Managers/GameManager.h"

namespace Template::Managers {

using Kelmor_Game::Gameplay::Bastion;

Bastion* LevelManager::Enemy() {
    // A level with no other bastion leaves the handle empty, so the search runs again on the next
    // call.
    if (!enemy) {
        std::vector<Bastion*> bastions;
        engine::FindObjectsOfType(bastions);
        for (Bastion* bastion : bastions) {
            if (bastion != player.Get() &&
                &bastion->GetGameObject().GetScene() == &GetGameObject().GetScene()) {
                enemy = bastion;
                break;
            }
        }
    }
    return enemy.Get();
}

void LevelManager::Start() {
    if (GameManager::Store().GetPref(Scriptable::Prefs::GameCompleted).AsBool()) {
        rewardCoins += static_cast<float>(GameManager::GameData()->afterGameOptions.rewardBonus);
    }
    if (Bastion* own = Player()) own->Init();
    OnChangeTurn.Run();
}

void LevelManager::InitMans() {
    if (Bastion* own = Player()) own->InitCrew();
    if (Bastion* other = Enemy()) other->InitCrew();
    if (Kelmor_Game::ArrowsRemovePool* holders = Kelmor_Game::ArrowsRemovePool::Instance())
        holders->Prepare();
    if (Kelmor_Game::Gameplay::ArrowsPool* projectiles = Kelmor_Game::Gameplay::ArrowsPool::Instance())
        projectiles->Prepare();
    OnChangeTurn.Run();
    if (Bastion* own = Player()) own->MoveTrajectoryToCenter();
}

void LevelManager::NextTurn() {
    turn = turn == Turn::Player ? Turn::Enemy : Turn::Player;
    if (Bastion* own = Player()) {
        own->SetEnabled(turn == Turn::Player);
        if (own->Enabled()) {
            own->Init();
            OnPlayerTurn.Run();
        }
    }
    if (Bastion* other = Enemy()) {
        other->SetEnabled(turn == Turn::Enemy);
        if (other->Enabled()) {
            other->Init();
            if (GameManager::GameStage() == Template::Managers::GameStage::Game) ++enemyTurns;
        }
    }
    OnChangeTurn.Run();
}

}  // namespace Template::Managers
