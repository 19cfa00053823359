#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/Kelmor_Game/Gameplay/EnemyOptions.h"
#include "game/Kelmor_Game/Gameplay/Miss.h"

namespace engine {
template <class Record>
class DataTable;
}

namespace Scenes {

/// The battle block of a level file: where the bastions stand, the two crews, the player's
/// drag and the enemy's aim.
struct BattleSettings {
    /// One archer of a crew.
    struct Unit {
        int level = 1;
    };

    /// Distance along x between the two bastions.
    float distance = 30.0f;
    /// Height of the bastions' roofs, where the crews stand.
    float height = 4.0f;
    /// Drag length (percent of the reference screen) for full power.
    float forceSence = 30.0f;
    engine::Vector2 maxForce{20.0f, 40.0f};
    engine::Vector2 minForce{0.0f, -5.0f};
    std::vector<Unit> playerCrew{{1}, {1}};
    std::vector<Unit> enemyCrew{{1}, {1}};
    Kelmor_Game::Gameplay::EnemyOptions enemyOptions;
    Kelmor_Game::Gameplay::Miss miss;

    /// The fields of the "battle" object of a level file; a level without one keeps the defaults.
    static const engine::DataTable<BattleSettings>& Table();
};

}  // namespace Scenes
