#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/Kelmor_Game/BastionMans.h"
#include "game/Kelmor_Game/Gameplay/WeaponVisuals.h"

namespace Kelmor_Game {

class BulletSelector;
class ManAnimation;

/// Which weapon model and animation an archer shows for its crew's projectile kind, and the
/// size of the bombs it throws.
class ManWeapon : public engine::Behaviour {
public:
    /// Listens to the crew's launches and its projectile choice; called once the archer has its crew.
    void Init();
    /// Shrinks a bomb thrown by this archer by its level.
    void ChangeBulletSize(Gameplay::Arrow& bullet, int id);
    /// Shows the weapon of the crew's new projectile kind.
    void UpdateWeapon();

    engine::Handle<Gameplay::Arrowman> man;
    engine::Handle<ManAnimation> animator;
    engine::Handle<BulletSelector> selector;
    /// Visuals by bullet id.
    std::vector<WeaponVisuals> weapons;

private:
    void OnThrown(BastionMans::ThrownBullet shot) {
        if (shot.arrow) ChangeBulletSize(*shot.arrow, shot.bulletID);
    }
};

}  // namespace Kelmor_Game
