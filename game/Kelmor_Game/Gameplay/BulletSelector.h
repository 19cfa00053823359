#pragma once
#include "engine/core/Behaviour.h"
#include "game/Template/Tweaks/Event.h"

namespace Kelmor_Game {

/// A bastion's choice of the projectile kind its crew shoots next.
class BulletSelector : public engine::Behaviour {
public:
    /// Selects `val`; the previous choice becomes the old one, and a change raises OnChangeBullet.
    void SetBullet(int val);
    int GetBullet() const { return bulletID; }
    int GetBulletOld() const { return oldBulletID; }

    /// The kind this crew shoots next.
    int bulletID = 0;
    /// The kind before the last change.
    int oldBulletID = 0;
    /// Raised when the kind changes.
    Template::Tweaks::Event<> OnChangeBullet;
};

}  // namespace Kelmor_Game
