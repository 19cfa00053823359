#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

namespace Kelmor_Game::Gameplay {

class ReinforceData;

/// The enemy's reinforcements: groups that arrive at given enemy turns and join its crew.
class Reinforce : public engine::Behaviour {
public:
    /// One group and when it comes.
    struct ReinforceOption {
        /// The group, built hidden with the level.
        engine::Handle<ReinforceData> reinforceTemplate;
        /// The enemy turn of the battle at which it arrives (1 is the enemy's first).
        int turn = 1;
        /// Speed of its arrival.
        float speed = 1.0f;
        /// It has arrived.
        bool isEnded = false;
    };

    /// Brings in the groups due at this enemy turn; nothing while the enemy is locked. A
    /// group whose turn passes without arriving never comes. Called at the changes of turn.
    void CheckReinforce();

    std::vector<ReinforceOption> reinforces;

protected:
    /// Hangs under the enemy's crew, makes room in it for every arrival and hides the
    /// groups once they have woken and started with the level.
    void Start() override;

private:
    engine::Routine HideGroups();
};

}  // namespace Kelmor_Game::Gameplay
