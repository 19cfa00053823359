#pragma once
#include "engine/core/Behaviour.h"

namespace Kelmor_Game::Gameplay {

/// The end bonus on the enemy crew's object: once the whole game has been completed, every
/// level's enemy aims better, its archers get more health and projectiles, and their held
/// arrows turn to the after-game skin. Floating texts over each archer tell the player.
class EnemyEndBonus : public engine::Behaviour {
public:
    /// Applies the bonus when the game has been completed: the enemy's misses change, Add
    /// waits for the crew to be collected and the held arrows change look. Must run before
    /// the crew first raises OnFindMans.
    void BonusAdd();
    /// Adds the health and projectiles to every archer under the object, once.
    void Add();

protected:
    /// The level's set-up: the bonus starts with the enemy bastion.
    void Start() override;

private:
    void DressArrows();

    bool added = false;
};

}  // namespace Kelmor_Game::Gameplay
