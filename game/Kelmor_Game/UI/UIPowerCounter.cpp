#include "game/Kelmor_Game/UI/UIPowerCounter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/Kelmor_Game/BastionMans.h"
#include "game/Kelmor_Game/Gameplay/Arrowman.h"
#include "game/Kelmor_Game/Gameplay/ArrowmanData.h"
#include "game/Kelmor_Game/Gameplay/Bastion.h"
#include "game/Kelmor_Game/detail/ArmyStore.h"
#include "game/Template/Managers/CameraFollow.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"
#include "game/Template/Tweaks/NonAllocString.h"

namespace Kelmor_Game::UI {

using Gameplay::Arrowman;
using Template::Managers::GameManager;
using Template::Managers::LevelManager;

namespace {

/// A crew's most: a full board.
constexpr size_t CrewCapacity = 9;

/// The speed at which a shown number runs towards its target, per second.
constexpr float RunRate = 0.5f;

void CrewOf(const Gameplay::Bastion* bastion, std::vector<Arrowman*>& out) {
    out.clear();
    const BastionMans* crew = bastion ? bastion->GetMans() : nullptr;
    if (!crew) return;
    for (const auto& handle : crew->arrowmans())
        if (Arrowman* man = handle.Get()) out.push_back(man);
}

void StandingOn(const Gameplay::Bastion* bastion, std::vector<Arrowman*>& out) {
    out.clear();
    const engine::Transform* persons = bastion ? bastion->persons.Get() : nullptr;
    if (persons) persons->GetGameObject().GetComponentsInChildren(out);
}

bool OnMergeBoard() {
    const Template::CameraFollow* follow = Template::CameraFollow::Instance();
    return !follow || follow->GetMode() == Template::CameraFollow::CameraMode::Merge;
}

/// One frame's run of a shown number towards its target. Each step is at least a whole unit
/// towards the target, so a rising number (reinforcements) rises too and none overshoots.
float RunTowards(float shown, int target, float frameSeconds) {
    const float goal = static_cast<float>(target);
    const float next = shown + (goal - shown) * frameSeconds * RunRate;
    return goal < shown ? std::max(goal, std::floor(next)) : std::min(goal, std::ceil(next));
}

void Write(const engine::Handle<engine::TextLabel>& label, float value) {
    if (engine::TextLabel* shown = label.Get())
        shown->SetText(Template::Tweaks::NonAllocString::Get().Append(static_cast<int>(value)).ToString());
}

}  // namespace

void UIPowerCounter::Awake() {
    players.reserve(CrewCapacity);
    enemies.reserve(CrewCapacity);
    SubscribeUpdateObject();
}

int UIPowerCounter::Calculate(const std::vector<Arrowman*>& archers, bool bonus) {
    const bool addBonus = bonus && detail::StoredBool(Template::Scriptable::Prefs::GameCompleted);
    int sum = 0;
    for (const Arrowman* man : archers) {
        const Gameplay::ArrowmanData* data = man ? man->GetData() : nullptr;
        if (data && !man->IsDeath()) sum += data->GetPower(addBonus);
    }
    return sum;
}

void UIPowerCounter::UpdateText() {
    LevelManager* level = GameManager::CurrentLevel();
    if (!level) return;
    if (!OnMergeBoard()) {
        CrewOf(level->Enemy(), enemies);
        CrewOf(level->Player(), players);
        lastCalcEnemy = Calculate(enemies, false);
        lastCalcPlayer = Calculate(players, false);
        return;
    }
    StandingOn(level->Player(), players);
    StandingOn(level->Enemy(), enemies);
    lastCalcEnemy = Calculate(enemies, true);
    lastCalcPlayer = Calculate(players, false);
    currentCalcEnemy = static_cast<float>(lastCalcEnemy);
    currentCalcPlayer = static_cast<float>(lastCalcPlayer);
}

void UIPowerCounter::UpdateObject() {
    if (!IsActiveAndEnabled()) return;
    const float frame = engine::Time::DeltaTime();
    time += frame;
    if (time > RefreshSeconds) {
        // Read before showing, so a purchase on the board shows within one refresh.
        UpdateText();
        Show();
        time = 0.0f;
    }
    currentCalcEnemy = RunTowards(currentCalcEnemy, lastCalcEnemy, frame);
    currentCalcPlayer = RunTowards(currentCalcPlayer, lastCalcPlayer, frame);
}

void UIPowerCounter::Show() {
    Write(enemyT, currentCalcEnemy);
    Write(playerT, currentCalcPlayer);
}

}  // namespace Kelmor_Game::UI
