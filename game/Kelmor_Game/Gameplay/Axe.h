#pragma once
#include "game/Kelmor_Game/Gameplay/Arrow.h"

namespace Kelmor_Game::Gameplay {

/// A thrown axe: it spins instead of following its velocity, and when it strikes something
/// solid it bounces off and tumbles before it vanishes.
class Axe : public Arrow {
public:
    void Init(engine::Vector2 force, Arrowman* arrowSender, bool isEnemy) override;
    void UpdateAnimation(bool rotateForward) override;
    void ForEnemyChanges() override;
    void Reuse() override;

    /// Degrees per second of spin.
    float rotateSpeed = 720.0f;
    /// The solid collider it bounces with.
    engine::Handle<engine::Collider> solidCollider;
    /// It ended on a solid collision.
    bool hitByCollider = false;

protected:
    void OnCollisionEnter(const engine::Collision& collision) override;
    void ArrowDisableOff() override;
};

}  // namespace Kelmor_Game::Gameplay
