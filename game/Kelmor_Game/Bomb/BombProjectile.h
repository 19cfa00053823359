#pragma once
#include "game/Kelmor_Game/Bomb/BombExplosion.h"
#include "game/Kelmor_Game/Gameplay/Arrow.h"

namespace Kelmor_Game::Bomb {

/// A thrown bomb: it flies like any projectile, and on its first solid contact it sets its
/// charge off, vanishes in its blast and goes back to the pool once the smoke has cleared.
class BombProjectile : public Gameplay::Arrow {
public:
    /// Seconds the blast's smoke lingers before the bomb goes back to the pool.
    static constexpr float SmokeSeconds = 1.6f;

    /// The flight; after the blast, the wait for the smoke to clear.
    void UpdateObject() override;
    /// The flight's orientation; the bomb's own spin is BombRotator's.
    void UpdateAnimation(bool rotateForward) override;
    void OnTouch(engine::Collider& other) override;
    void Reuse() override;

    /// The charge it carries.
    engine::Handle<BombExplosion> explosion;
    /// The black ball and its fuse, hidden at the blast.
    engine::Handle<engine::GameObject> model;

private:
    void Land();

    /// Seconds since the blast, or below 0 while the bomb flies.
    float sinceBlast = -1.0f;
};

}  // namespace Kelmor_Game::Bomb
