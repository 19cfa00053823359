#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/Template/Managers/SpawnPoint.h"

namespace Template::Managers {

/// Base of the level managers.
class LevelManagerLogic : public engine::Behaviour {
public:
    /// Where the player is placed, set in the scene.
    SpawnPoint* PlayerSpawn() const { return playerSpawn.Get(); }
    void SetPlayerSpawn(SpawnPoint* spawn) { playerSpawn = spawn; }

private:
    engine::Handle<SpawnPoint> playerSpawn;
};

}  // namespace Template::Managers
