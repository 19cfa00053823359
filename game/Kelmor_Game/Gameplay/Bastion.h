#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "game/Kelmor_Game/BastionMans.h"
#include "game/Kelmor_Game/Gameplay/Trajectory.h"
#include "game/Template/Managers/InitObject.h"
#include "game/Template/Tweaks/Event.h"

namespace Kelmor_Game::Gameplay {

/// A side of the duel: the common base of the player's and the enemy's bastion. Its turn
/// starts with Init; CheckFinal looks for the end of the battle.
class Bastion : public Template::Managers::InitObject {
public:
    /// The animation layer of the crew's victory celebration.
    static constexpr int DanceLayer = 5;

    /// Start of this bastion's turn: it has not shot yet, the preview is hidden and the coming
    /// volley may pass the turn on.
    virtual void Init();
    /// Checks for the end of the battle; nothing in the base.
    virtual void CheckFinal() {}
    /// Collects this bastion's crew when the battle starts.
    virtual void InitCrew();
    /// Moves the aiming preview's start to the centre of the crew (the player's bastion does).
    virtual void MoveTrajectoryToCenter() {}
    /// The victory celebration of the crew.
    void PlayDance();

    BastionMans* GetMans() const { return mans.Get(); }
    /// The node of the preview, or nullptr.
    engine::Transform* GetTrajectory() const;
    const engine::Vector3& GetTrajectoryOffcet() const { return trajectoryOffcet; }
    /// The aim lock: while set, the bastion neither takes input nor aims.
    bool Locker() const { return locker; }
    void SetLocker(bool value) { locker = value; }

    /// The dotted preview of this bastion's shot.
    engine::Handle<Trajectory> trajectory;
    /// The crew.
    engine::Handle<BastionMans> mans;
    /// The force currently aimed; it survives from one turn to the next.
    engine::Vector2 currentForce{0.0f};
    /// Start point of the aiming preview.
    engine::Vector3 trajectoryOffcet{0.0f};
    /// This bastion has shot in the current turn; true until the first Init.
    bool IsThrowed = true;
    /// The node under which the crew's figures stand.
    engine::Handle<engine::Transform> persons;
    /// Raised by CheckFinal when the battle ends, after the level UI was told: true when the
    /// player won.
    static Template::Tweaks::Event<bool>& OnBattleEnd();

protected:
    /// Ends the battle: raises OnBattleEnd and lets `winners` celebrate.
    static void EndBattle(bool playerWon, Bastion* winners);

private:
    bool locker = false;
};

}  // namespace Kelmor_Game::Gameplay
