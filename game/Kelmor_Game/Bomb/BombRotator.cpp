#include "game/Kelmor_Game/Bomb/BombRotator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Kelmor_Game::Bomb {

void BombRotator::Awake() {
    SubscribeUpdateObject();
}

void BombRotator::Start() {
    axis = engine::Random::InsideUnitSphere();
}

void BombRotator::UpdateObject() {
    if (!IsActiveAndEnabled()) return;
    GetGameObject().GetTransform().Rotate(axis * (Speed * engine::Time::DeltaTime()));
}

}  // namespace Kelmor_Game::Bomb
