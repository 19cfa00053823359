#include "game/Kelmor_Game/Gameplay/Enemy_Bastion.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/Template/Managers/CameraFollow.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"

namespace Kelmor_Game::Gameplay {

using Template::Managers::GameManager;
using Template::Managers::LevelManager;

namespace {
constexpr float SwingRate = 4.0f;

// The two corners may come in either order on each axis, as the bounds are sorted before drawing.
engine::Vector2 InBox(engine::Vector2 a, engine::Vector2 b) {
    const float x = engine::Random::Range(std::min(a.x, b.x), std::max(a.x, b.x));
    const float y = engine::Random::Range(std::min(a.y, b.y), std::max(a.y, b.y));
    return {x, y};
}
}  // namespace

void Enemy_Bastion::StartObject() {
    SubscribeFixedUpdateObject();
}

void Enemy_Bastion::Init() {
    Bastion::Init();
    // Forced misses take precedence over chance. Otherwise, with a hitChange of 50, a roll of 0.3
    // counts as 30 and aims to hit, while 0.7 counts as 70 and misses.
    if (options.missingCount > 0) {
        Miss();
    } else if (engine::Random::Range(0.0f, 1.0f) * 100.0f < static_cast<float>(options.hitChange)) {
        const float x = engine::Random::Range(options.minForward, options.maxForward);
        const float y = engine::Random::Range(options.minUp, options.maxUp);
        nextForce = {x, y};
    } else {
        Miss();
    }
    // Checked at the start of the turn, so an empty crew ends the battle before it would aim.
    CheckFinal();
    if (Template::CameraFollow* camera = Template::CameraFollow::Instance()) camera->target = nullptr;
}

void Enemy_Bastion::Miss() {
    --options.missingCount;
    // Random::Range(0, 2) gives 0 or 1.
    if (engine::Random::Range(0, 2) == 1) {
        nextForce = InBox(missings.MinMissingMinRange, missings.MinMissingMaxRange);
    } else {
        nextForce = InBox(missings.MaxMissingMinRange, missings.MaxMissingMaxRange);
    }
}

void Enemy_Bastion::FixedUpdateObject() {
    if (!IsActiveAndEnabled() || IsThrowed || Locker()) return;
    const float unscaledStep = engine::Time::TimeScale() > 0.0f
                                   ? engine::Time::FixedDeltaTime() / engine::Time::TimeScale()
                                   : engine::Time::FixedDeltaTime();
    currentForce += (nextForce - currentForce) * std::clamp(unscaledStep * SwingRate, 0.0f, 1.0f);
    BastionMans* crew = GetMans();
    if (!AimStarts) {
        if (crew) crew->OnStartAim.Run();
        AimStarts = true;
    }
    time += engine::Time::FixedDeltaTime();
    if (glm::length(currentForce - nextForce) >= AimTolerance || time < MinAimSeconds) return;
    if (crew) crew->OnShoot.Run();
    IsThrowed = true;
    AimStarts = false;
    if (Trajectory* preview = trajectory.Get()) preview->Hide();
    LevelManager* level = GameManager::CurrentLevel();
    Bastion* player = level ? level->Player() : nullptr;
    BastionMans* targets = player ? player->GetMans() : nullptr;
    if (crew && targets) crew->AllThrowArrowsStart(currentForce, *targets);
    time = 0.0f;
}

void Enemy_Bastion::CheckFinal() {
    const BastionMans* crew = GetMans();
    // A missing crew object does not count as beaten; only an empty list of archers ends the
    // battle.
    if (!crew || !crew->Arrowmans.empty()) return;
    LevelManager* level = GameManager::CurrentLevel();
    EndBattle(true, level ? level->Player() : nullptr);
}

void Enemy_Bastion::AddToMiss(int miss, int missingsCount) {
    options.hitChange += miss;
    options.missingCount += missingsCount;
}

}  // namespace Kelmor_Game::Gameplay
