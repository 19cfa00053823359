#include "game/Kelmor_Game/UI/KillCounter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "game/Kelmor_Game/BastionMans.h"
#include "game/Kelmor_Game/Gameplay/Bastion.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"
#include "game/Template/Tweaks/NonAllocString.h"

namespace Kelmor_Game::UI {

using Template::Managers::GameManager;
using Template::Managers::LevelManager;

namespace {

/// The enemy crew of a level in its battle, or nullptr outside it.
const BastionMans* EnemyCrewInBattle() {
    LevelManager* level = GameManager::CurrentLevel();
    if (!level || level->gameStage != LevelManager::GameStage::Game ||
        GameManager::GameStage() == Template::Managers::GameStage::EndWait)
        return nullptr;
    const Gameplay::Bastion* foe = level->Enemy();
    return foe ? foe->GetMans() : nullptr;
}

}  // namespace

bool KillCounter::Shown() const {
    const engine::GameObject* shown = body.Get();
    return shown && shown->ActiveSelf();
}

void KillCounter::LateUpdate() {
    const BastionMans* crew = EnemyCrewInBattle();
    Show(crew != nullptr);
    if (!crew) return;
    Count(static_cast<int>(crew->arrowmans().size()));
    Pop();
}

void KillCounter::Count(int alive) {
    const bool first = total < 0;
    // The crew at the battle's start is the whole; archers that join later add to it.
    if (first) {
        total = alive;
        popAge = popSeconds;
    }
    const int before = total;
    total = std::max(total, killed + alive);
    const int now = total - alive;
    if (!first && now == killed && total == before) return;
    if (!first) popAge = 0.0f;
    killed = now;
    if (engine::TextLabel* label = count.Get())
        label->SetText(
            Template::Tweaks::NonAllocString::Get().Append(killed).Append(" / ").Append(total).ToString());
}

void KillCounter::Pop() {
    engine::GameObject* shown = body.Get();
    if (!shown || popAge >= popSeconds) return;
    popAge = std::min(popSeconds, popAge + engine::Time::DeltaTime());
    const float swell = popGrowth * std::sin(std::numbers::pi_v<float> * popAge / popSeconds);
    shown->GetTransform().SetLocalScale(engine::Vector3(1.0f + swell));
}

void KillCounter::Show(bool shown) {
    engine::GameObject* drawn = body.Get();
    if (drawn && drawn->ActiveSelf() != shown) drawn->SetActive(shown);
}

}  // namespace Kelmor_Game::UI
