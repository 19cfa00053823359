/*
 * Keeps the current and previous projectile choice and announces only real changes.
 */
#include "game/Kelmor_Game/Gameplay/BulletSelector.h"

namespace Kelmor_Game {

void BulletSelector::SetBullet(int val) {
    oldBulletID = bulletID;
    bulletID = val;
    if (oldBulletID != bulletID) OnChangeBullet.Run();
}

}  // namespace Kelmor_Game
