#include "game/Kelmor_Game/Gameplay/MoveHorsePoint.h"

#include <algorithm>

#include "engine/routine/Routines.h"
#include "engine/routine/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "game/Kelmor_Game/Gameplay/HorseAnimator.h"

namespace Kelmor_Game::Gameplay {

namespace {
/// The legs stop this long before the ride ends, while the body eases into place.
constexpr float StandEarly = 0.5f;
}  // namespace

void MoveHorsePoint::Start() {
    const engine::Transform* target = point.Get();
    if (!target) return;
    if (HorseAnimator* horse = animator.Get()) horse->Play(true);
    engine::Transform& own = GetGameObject().GetTransform();
    const engine::Vector3 to{target->Position().x, own.Position().y, target->Position().z};
    engine::TransformTweens::Move(own, to, moveTime).SetLink(GetGameObject());
    engine::Routines::Start(*this, StandWhenThere());
}

engine::Routine MoveHorsePoint::StandWhenThere() {
    co_await engine::WaitForSeconds(std::max(0.0f, moveTime - StandEarly));
    if (HorseAnimator* horse = animator.Get()) horse->Play(false);
}

}  // namespace Kelmor_Game::Gameplay
