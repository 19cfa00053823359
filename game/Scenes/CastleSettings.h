#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {
template <class Record>
class DataTable;
}

namespace Scenes {

/// The "castle" block of a level file: the enemy's castle beside its bastion and the
/// horsemen who ride out of its gate. A level without horsemen has no castle.
struct CastleSettings {
    /// One horseman: an enemy archer of `level` on a horse, and where he fights.
    struct Horseman {
        int level = 1;
        /// The battle place on the ground, from the foot of the enemy bastion.
        engine::Vector3 place{-5.0f, 0.0f, 6.0f};
    };

    /// The gate's middle on the ground, from the foot of the enemy bastion; the castle
    /// stands behind it, its gate facing the player.
    engine::Vector3 gate{8.0f, 0.0f, 7.0f};
    /// Seconds of the ride out.
    float moveDuration = 3.0f;
    std::vector<Horseman> horsemen;

    /// The fields of the block.
    static const engine::DataTable<CastleSettings>& Table();
};

}  // namespace Scenes
