#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/Kelmor_Game/Gameplay/TrajectorySpheres.h"

namespace Kelmor_Game {

class Trajectory;
namespace Gameplay {
class Arrowman;
class Enemy_Bastion;
}  // namespace Gameplay

/// The developer view of the enemy's aim: from every archer under it, the paths of the
/// corners of both miss boxes and of the hit range, as rows of spheres.
class TrajectoryDrawEnemyEditor : public engine::Behaviour {
public:
    engine::Handle<Gameplay::Enemy_Bastion> enemyBastion;
    engine::Handle<Trajectory> trajectory;
    bool DrawMissingMin = true;
    bool DrawMissingMax = true;
    bool DrawPlayerRange = true;
    /// Spheres per path.
    int ballsCount = 30;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    TrajectorySpheres spheres;
    std::vector<Gameplay::Arrowman*> archers;  // kept so that each frame reuses its room
};

}  // namespace Kelmor_Game
