#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "game/Template/Managers/InitObject.h"

namespace Kelmor_Game::Gameplay {

/// A side of the duel: the common base of the player's and the enemy's bastion. Its turn
/// starts with Init; CheckFinal looks for the end of the battle.
class Bastion : public Template::Managers::InitObject {
public:
    /// Start of this bastion's turn: it has not shot yet.
    virtual void Init();
    /// Checks for the end of the battle; nothing in the base.
    virtual void CheckFinal() {}
    /// Collects this bastion's crew when the battle starts (the crews arrive with the battle).
    virtual void InitCrew() {}
    /// Moves the aiming preview's start to the centre of the crew (the player's bastion does).
    virtual void MoveTrajectoryToCenter() {}

    const engine::Vector3& GetTrajectoryOffcet() const { return trajectoryOffcet; }
    /// The aim lock: while set, the bastion neither takes input nor aims.
    bool Locker() const { return locker; }
    void SetLocker(bool value) { locker = value; }

    /// The force currently aimed; it survives from one turn to the next.
    engine::Vector2 currentForce{0.0f};
    /// Start point of the aiming preview.
    engine::Vector3 trajectoryOffcet{0.0f};
    /// This bastion has shot in the current turn; true until the first Init.
    bool IsThrowed = true;
    /// The node under which the crew's figures stand.
    engine::Handle<engine::Transform> persons;

private:
    bool locker = false;
};

}  // namespace Kelmor_Game::Gameplay
