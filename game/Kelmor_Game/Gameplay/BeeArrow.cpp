#include "game/Kelmor_Game/Gameplay/BeeArrow.h"

#include <span>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/Kelmor_Game/Gameplay/Arrowman.h"
#include "game/Kelmor_Game/Gameplay/ArrowmanData.h"

namespace Kelmor_Game::Gameplay {

namespace {
constexpr float MeltDelay = 0.5f;
constexpr float MeltSeconds = 0.5f;
}  // namespace

void BeeArrow::Init(engine::Vector2 force, Arrowman* arrowSender, bool isEnemy) {
    Arrow::Init(force, arrowSender, isEnemy);
    if (engine::GameObject* shaft = arrowMeshParticles.Get()) {
        engine::TransformTweens::Scale(shaft->GetTransform(), 0.0f, MeltSeconds)
            .SetDelay(MeltDelay)
            .SetLink(*shaft);
    }
    if (engine::ParticleSystem* swarm = arrowArroundParticles.Get()) {
        const int bees = arrowSender && arrowSender->data ? arrowSender->data->GetArrows() : 1;
        swarm->GetGameObject().SetActive(true);
        swarm->bursts = {engine::ParticleBurst{0.0f, bees, 1, 0.01f}};
        swarm->Play();
    }
    OnEnd += Template::Tweaks::Event<Arrow*>::Listener::Bind<&BeeArrow::BurstSwarm>(*this);
}

// The scale must be read before Init melts the shaft, since Reuse restores whatever was stored
// here.
void BeeArrow::KeepAsSpawned() {
    Arrow::KeepAsSpawned();
    if (const engine::GameObject* shaft = arrowMeshParticles.Get())
        shaftScale = shaft->GetTransform().LocalScale();
}

void BeeArrow::Reuse() {
    if (engine::GameObject* shaft = arrowMeshParticles.Get()) {
        // The tween is killed before the scale is restored, or it would shrink the shaft again.
        engine::Tweens::Kill(*shaft);
        shaft->GetTransform().SetLocalScale(shaftScale);
    }
    for (engine::ParticleSystem* system : {arrowArroundParticles.Get(), subEmmiter.Get()}) {
        if (!system) continue;
        system->Clear();
        system->GetGameObject().SetActive(false);
    }
    Arrow::Reuse();
}

void BeeArrow::UpdateAnimation(bool /*rotateForward*/) {
    Arrow::UpdateAnimation(false);
}

void BeeArrow::BurstSwarm(Arrow* /*ended*/) {
    engine::ParticleSystem* swarm = arrowArroundParticles.Get();
    if (!swarm) return;
    if (engine::ParticleSystem* burst = subEmmiter.Get()) burst->GetGameObject().SetActive(true);
    // Only the first `live` records hold bees; the rest of the buffer would burst at the origin.
    const int live = swarm->GetParticles(particles);
    const bool bursts = swarm->SubEmitterCount() > 0;
    for (int i = 0; i < live; ++i) {
        engine::Particle& bee = particles[static_cast<size_t>(i)];
        bee.remainingLifetime = 0.0f;
        if (bursts) swarm->TriggerSubEmitter(0, bee);
    }
    swarm->SetParticles(std::span<const engine::Particle>(particles.data(), static_cast<size_t>(live)));
}

}  // namespace Kelmor_Game::Gameplay
