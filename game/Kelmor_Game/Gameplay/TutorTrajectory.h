#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/Kelmor_Game/Gameplay/Trajectory.h"

/// Names the ghost preview on the player's bastion that the shooting tutorial uses.
class TutorTrajectory : public engine::Behaviour {
public:
    /// The tutorial's preview.
    Kelmor_Game::Trajectory* Trajectory() const { return trajectory.Get(); }

    engine::Handle<Kelmor_Game::Trajectory> trajectory;
};
