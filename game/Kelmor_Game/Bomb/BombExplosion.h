#pragma once
#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/ParticleSystem.h"
#include "game/Kelmor_Game/CameraShake.h"

namespace Kelmor_Game {
class BastionMans;
namespace Gameplay {
class Arrow;
class Arrowman;
}  // namespace Gameplay
}  // namespace Kelmor_Game

namespace Kelmor_Game::Bomb {

/// The charge of a bomb (or of an enemy balloon): when set off it kills the archers of the
/// target crew for whom the blast is lethal and, against the enemy, knocks layers of its
/// structures loose.
class BombExplosion : public engine::Behaviour {
public:
    /// One blast's reach and strength.
    struct ExplosionData {
        /// Radius of the sweep that finds structure pieces.
        float destructionRadius = 3.0f;
        /// Archers inside this distance take damage, the most at the centre.
        float damageRadius = 1.0f;
        /// Damage at the centre.
        float maxDamage = 10.0f;
    };

    /// Force on loose parentless bodies in the sweep, and its reach.
    static constexpr float LooseForce = 1000.0f;
    static constexpr float LooseForceRadius = 10.0f;
    /// Room for the pieces one sweep can meet.
    static constexpr size_t MaxHits = 256;

    /// Damage a blast of `data` deals at `distance` from its centre (0 outside the radius).
    static float Damage(const ExplosionData& data, float distance);

    /// Sets the charge off where it is now.
    virtual void Explosion();
    /// Kills the archers of `mans` that the blast of `data` would bring to no health.
    void MansExplosion(BastionMans& mans, const ExplosionData& data);
    /// Knocks loose the structures the blast of `exdata` reaches (against the enemy crew).
    void BuildingsExplosion(BastionMans& mans, const ExplosionData& exdata);

    /// The projectile carrying the charge; none on a balloon.
    engine::Handle<Gameplay::Arrow> arrow;
    /// Always blasts the enemy crew, whoever the carrier was aimed at.
    bool damageOnlyEnemy = false;
    /// The blast against the player's crew and against the enemy crew.
    ExplosionData playerOptions;
    ExplosionData enemyOptions;
    /// Structure layers knocked loose per blast.
    int layersDamage = 2;
    /// Layers the structure sweep looks at, built when it wakes.
    engine::LayerMask explosionLayerMask;
    /// The fireball and smoke, played where the charge goes off.
    std::vector<engine::Handle<engine::ParticleSystem>> effects;
    /// The shake of the camera at the blast.
    CameraShake::ShakeOptions shake;

protected:
    void Awake() override;

private:
    BastionMans* TargetCrew() const;
    void PlayEffects(engine::Vector3 at);

    std::array<engine::RaycastHit, MaxHits> hits{};
    /// The archers a blast kills, gathered before any dies (dying leaves the crew's list).
    std::vector<engine::Handle<Gameplay::Arrowman>> doomed;
};

}  // namespace Kelmor_Game::Bomb
