#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"

namespace Kelmor_Game::Gameplay {

class HorseAnimator;

/// Rides a horseman to `point` when it starts, walking on the way and standing once there.
class MoveHorsePoint : public engine::Behaviour {
public:
    /// Where to ride; the horseman keeps its own height.
    engine::Handle<engine::Transform> point;
    /// Seconds of the ride.
    float moveTime = 2.0f;
    /// The horse to walk.
    engine::Handle<HorseAnimator> animator;

protected:
    void Start() override;

private:
    engine::Routine StandWhenThere();
};

}  // namespace Kelmor_Game::Gameplay
