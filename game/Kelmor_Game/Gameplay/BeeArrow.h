#pragma once
#include <array>

#include "engine/render/Particle.h"
#include "engine/render/ParticleSystem.h"
#include "game/Kelmor_Game/Gameplay/Arrow.h"

namespace Kelmor_Game::Gameplay {

/// A projectile carried by a swarm: the shaft melts into as many bees as the archer shoots
/// arrows, and at the end every bee bursts at once.
class BeeArrow : public Arrow {
public:
    /// Size of the particle buffer.
    static constexpr size_t BufferSize = 200;

    void Init(engine::Vector2 force, Arrowman* arrowSender, bool isEnemy) override;
    /// The flight's orientation without the spin of the model.
    void UpdateAnimation(bool rotateForward) override;
    void KeepAsSpawned() override;
    void Reuse() override;

    /// The visible shaft.
    engine::Handle<engine::GameObject> arrowMeshParticles;
    /// The swarm around the projectile.
    engine::Handle<engine::ParticleSystem> arrowArroundParticles;
    /// The burst at impact.
    engine::Handle<engine::ParticleSystem> subEmmiter;

private:
    void BurstSwarm(Arrow* ended);
    engine::Vector3 shaftScale{1.0f};

    std::array<engine::Particle, BufferSize> particles{};
};

}  // namespace Kelmor_Game::Gameplay
