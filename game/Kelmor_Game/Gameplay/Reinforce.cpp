#include "game/Kelmor_Game/Gameplay/Reinforce.h"

#include <spdlog/spdlog.h>

#include <vector>

#include "engine/routine/Routines.h"
#include "engine/routine/Waits.h"
#include "game/Kelmor_Game/BastionMans.h"
#include "game/Kelmor_Game/Gameplay/Arrowman.h"
#include "game/Kelmor_Game/Gameplay/Bastion.h"
#include "game/Kelmor_Game/Gameplay/ReinforceData.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"

namespace Kelmor_Game::Gameplay {

using Template::Managers::GameManager;
using Template::Managers::LevelManager;

void Reinforce::Start() {
    LevelManager* level = GameManager::CurrentLevel();
    Bastion* enemy = level ? level->Enemy() : nullptr;
    if (!enemy || !enemy->persons || !enemy->mans) {
        spdlog::error("Reinforce '{}' needs the level's enemy bastion with its crew; none arrive", Name());
        reinforces.clear();
        return;
    }
    GetGameObject().GetTransform().SetParent(enemy->persons.Get(), true);
    // Arrivals join the crew in a battle frame, which must not grow its list: room for every
    // archer under the enemy, hidden groups included.
    std::vector<Arrowman*> archers;
    enemy->GetGameObject().GetComponentsInChildren(archers, true);
    enemy->mans->Arrowmans.reserve(archers.size());
    engine::Routines::Start(*this, HideGroups());
}

engine::Routine Reinforce::HideGroups() {
    // A frame after the level's start every group has made its bodies and pools, so an
    // arrival only shows it.
    co_await engine::NextFrame();
    for (const ReinforceOption& option : reinforces) {
        ReinforceData* group = option.reinforceTemplate.Get();
        if (group && !option.isEnded) group->GetGameObject().SetActive(false);
    }
}

void Reinforce::CheckReinforce() {
    LevelManager* level = GameManager::CurrentLevel();
    Bastion* enemy = level ? level->Enemy() : nullptr;
    if (!enemy || enemy->Locker()) return;
    BastionMans* crew = enemy->mans.Get();
    for (ReinforceOption& option : reinforces) {
        if (option.isEnded || option.turn != level->enemyTurns) continue;
        option.isEnded = true;
        ReinforceData* group = option.reinforceTemplate.Get();
        if (!group || !crew) continue;
        group->Arrive(option.speed);
        for (const auto& handle : group->arrowmans) {
            Arrowman* man = handle.Get();
            if (!man) continue;
            crew->Arrowmans.emplace_back(man);
            man->Init();
            man->GetFloor();
        }
    }
}

}  // namespace Kelmor_Game::Gameplay
