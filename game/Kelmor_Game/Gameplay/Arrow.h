#pragma once
#include <memory>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/Kelmor_Game/CameraShake.h"
#include "game/Template/Managers/InitObject.h"
#include "game/Template/Tweaks/Event.h"

namespace engine {
class Animation;
}

namespace Kelmor_Game {
class BastionMans;
}

namespace Kelmor_Game::Gameplay {

class Arrowman;
class ArrowmanData;

/// A projectile: it flies as a rigid body in the x-y plane, slides in depth toward its
/// target, turns along its velocity, and on its first solid contact sticks in what it hit
/// and hurts the archer it belongs to. OnEnd is raised exactly once.
class Arrow : public Template::Managers::InitObject {
public:
    /// Name of the node that holds a stuck projectile.
    static constexpr std::string_view HolderName = "HitHolder";
    /// The layer of spent projectiles.
    static constexpr int SpentLayer = 8;
    /// Below this height a projectile has left the world.
    static constexpr float FloorOfWorld = -10.0f;

    /// Launches with the impulse `force` on behalf of `arrowSender`.
    virtual void Init(engine::Vector2 force, Arrowman* arrowSender, bool isEnemy);
    /// Remembers the projectile as spawned, for Reuse; the pool calls it on each it spawns.
    virtual void KeepAsSpawned();
    /// Puts a spent projectile back as it was spawned, ready to fly again (the pool's part).
    virtual void Reuse();
    /// Looks of an enemy's projectile.
    virtual void ForEnemyChanges();
    /// The flight: depth slide, orientation, and the end below the world.
    void UpdateObject() override;
    /// Turns along the velocity; with `rotateForward` the model also spins about its axis.
    virtual void UpdateAnimation(bool rotateForward);
    /// The projectile's trigger touched `other`.
    virtual void OnTouch(engine::Collider& other);
    /// The crew this projectile was shot at.
    BastionMans* GetMans() const;
    bool CompareSender(const Arrowman& man) const;
    void ParentUnpack();

    engine::Handle<engine::Rigidbody> rb;
    engine::Handle<engine::Animation> animation;
    /// Damage of one hit before the head-shot factor.
    int damage = 1;
    engine::Handle<Arrowman> sender;
    engine::Handle<engine::MeshRenderer> renderer;
    std::shared_ptr<engine::Material> enemyMat;
    engine::Handle<engine::TrailRenderer> trail;
    engine::Handle<engine::GameObject> blood;
    engine::Handle<engine::GameObject> bloodHead;
    engine::Handle<engine::GameObject> water;
    engine::Handle<engine::Collider> collider;
    /// Raised once when the projectile has ended.
    Template::Tweaks::Event<Arrow*> OnEnd;
    /// Depth the projectile slides to.
    float targetZ = 0.0f;
    /// Rate of the slide in depth.
    float sideSpeed = 5.0f;
    /// Shake when the enemy's projectile lands.
    CameraShake::ShakeOptions playerShake;
    /// Shake when the player's projectile lands.
    CameraShake::ShakeOptions enemyShake;
    /// The projectile can still hit.
    bool actived = true;
    /// The pool list it came from: bullet id and weapon type.
    int poolId = 0;
    int poolType = 0;

protected:
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;

    virtual void OnWaterTouch(engine::Collider& other);
    virtual bool OnKeyTouch(engine::Collider& other);
    virtual void CreateHolder(engine::Collider& other);
    virtual void ManHit(engine::Collider& other);
    virtual void OnBalloonHit(engine::Collider& other);
    virtual int OnHeadshot(engine::Collider& other, ArrowmanData& archer, bool isEnemy, int factor);
    virtual void OnDamage(ArrowmanData& archer, bool isEnemy, int factor);
    virtual void AfterEnemyDeath(ArrowmanData& archer);
    virtual void DisableArrow();
    virtual void ArrowDisableOff();
    virtual void ArrowEnding();

    /// Raises OnEnd unless it was raised already.
    void RaiseEnd();
    /// Below the world: back to the pool switched off (destroyed when there is no pool).
    void LeaveTheWorld();
    bool SenderIsPlayers() const;
    /// An enemy's projectile flies on through the enemy's balloons.
    bool PassesOwnBalloon(const engine::Collider& other) const;

private:
    bool ended = false;
    bool resubscribe = false;  // reused, and not yet back on the per-frame event
    // As spawned, for Reuse.
    int spawnLayer = 0;
    engine::Vector3 spawnScale{1.0f};
    engine::Quaternion modelRotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::shared_ptr<engine::Material> ownMaterial;
};

}  // namespace Kelmor_Game::Gameplay
