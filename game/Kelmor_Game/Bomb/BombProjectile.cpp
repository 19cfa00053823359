#include "game/Kelmor_Game/Bomb/BombProjectile.h"

#include "engine/core/Time.h"
#include "game/Audio/audioManager.h"

namespace Kelmor_Game::Bomb {

void BombProjectile::UpdateAnimation(bool /*rotateForward*/) {
    Arrow::UpdateAnimation(false);
}

void BombProjectile::OnTouch(engine::Collider& other) {
    if (!actived) return;
    if (other.IsTrigger()) {
        OnWaterTouch(other);
        return;
    }
    Land();
}

void BombProjectile::Land() {
    actived = false;
    GetGameObject().SetLayer(SpentLayer);
    if (engine::Rigidbody* body = rb.Get()) {
        body->SetVelocity(engine::Vector3(0.0f));
        body->SetEnabled(false);
    }
    if (engine::Collider* hit = collider.Get()) hit->SetEnabled(false);
    if (engine::TrailRenderer* trailRenderer = trail.Get()) trailRenderer->emitting = false;
    if (engine::GameObject* ball = model.Get()) ball->SetActive(false);
    if (BombExplosion* charge = explosion.Get()) charge->Explosion();
    Audio::audioManager::PlayFxAudioStatic(Audio::FxType::bombBlast);
    RaiseEnd();
    // Counted in the frame step it already has, so a blast starts no routine of its own.
    sinceBlast = 0.0f;
}

void BombProjectile::UpdateObject() {
    if (sinceBlast < 0.0f) {
        Arrow::UpdateObject();
        return;
    }
    sinceBlast += engine::Time::DeltaTime();
    if (sinceBlast < SmokeSeconds) return;
    sinceBlast = -1.0f;
    LeaveTheWorld();
}

void BombProjectile::Reuse() {
    sinceBlast = -1.0f;
    if (engine::GameObject* ball = model.Get()) ball->SetActive(true);
    if (BombExplosion* charge = explosion.Get()) {
        for (const auto& handle : charge->effects) {
            if (engine::ParticleSystem* effect = handle.Get()) {
                effect->Clear();
                effect->GetGameObject().SetActive(false);
            }
        }
    }
    Arrow::Reuse();
}

}  // namespace Kelmor_Game::Bomb
