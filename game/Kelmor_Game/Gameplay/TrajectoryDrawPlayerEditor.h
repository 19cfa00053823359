#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/Kelmor_Game/Gameplay/TrajectorySpheres.h"

namespace Kelmor_Game {

class Trajectory;
namespace Gameplay {
class Player_Bastion;
}

/// The developer view of the player's force range: the paths of the full, the weakest and
/// the weakest still aimed force, as rows of spheres.
class TrajectoryDrawPlayerEditor : public engine::Behaviour {
public:
    /// Spheres per path.
    static constexpr int Count = 30;

    engine::Handle<Gameplay::Player_Bastion> playerBastion;
    engine::Handle<Trajectory> trajectory;
    bool DrawMaxForce = true;
    bool DrawMinForce = true;
    bool DrawScatter = true;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    TrajectorySpheres spheres;
};

}  // namespace Kelmor_Game
