#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {
template <class Record>
class DataTable;
}

namespace Scenes {

/// One entry of a level file's "reinforcements" list: a group of enemy archers that marches
/// in at an enemy turn of the battle and joins the enemy crew.
struct ReinforceSettings {
    /// One archer of the group.
    struct Archer {
        int level = 1;
        /// Rides a horse.
        bool horse = false;
        /// Place within the group.
        engine::Vector3 at{0.0f};
    };

    /// The enemy turn of the battle it arrives at (1: the enemy's first).
    int turn = 2;
    /// Speed of the march (2 marches twice as fast).
    float speed = 1.0f;
    /// Where the group fights on the ground, from the foot of the enemy bastion.
    engine::Vector3 place{-5.0f, 0.0f, 0.0f};
    /// Where the march starts, from `place`: off to the side, out of the picture.
    engine::Vector3 from{0.0f, 0.0f, 22.0f};
    std::vector<Archer> archers;

    /// The fields of one entry.
    static const engine::DataTable<ReinforceSettings>& Table();
};

}  // namespace Scenes
