#pragma once
#include "game/Kelmor_Game/Gameplay/Arrow.h"

namespace Kelmor_Game::Gameplay {

/// A thrown axe: it spins instead of following its velocity, and when it strikes something
/// solid it bounces off and tumbles before it vanishes. It can hit only once it is clear of
/// its thrower.
class Axe : public Arrow {
public:
    void Init(engine::Vector2 force, Arrowman* arrowSender, bool isEnemy) override;
    /// The flight, and arming once the axe is clear of its thrower.
    void UpdateObject() override;
    void UpdateAnimation(bool rotateForward) override;
    void ForEnemyChanges() override;
    void Reuse() override;

    /// Degrees per second of spin.
    float rotateSpeed = 720.0f;
    /// The solid collider it bounces with.
    engine::Handle<engine::Collider> solidCollider;
    /// It ended on a solid collision.
    bool hitByCollider = false;
    /// Flight distance from the launch point after which the axe can hit.
    float armDistance = 2.0f;
    /// The axe has left its thrower's reach and its colliders are on.
    bool Armed() const { return armed; }

protected:
    void OnCollisionEnter(const engine::Collision& collision) override;
    void ArrowDisableOff() override;

private:
    void SetCollidersEnabled(bool enabled);

    engine::Vector3 launchPoint{0.0f};
    bool armed = false;
};

}  // namespace Kelmor_Game::Gameplay
