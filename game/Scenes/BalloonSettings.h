#pragma once
#include "engine/core/Math.h"
#include "game/Kelmor_Game/Bomb/BombExplosion.h"

namespace engine {
template <class Record>
class DataTable;
}

namespace Scenes {

/// An enemy balloon of a level file's "balloons" list: where it floats and drifts, the
/// archer in its basket and the charge that goes off where it lands.
struct BalloonSettings {
    /// Where the envelope's middle floats, from the foot of the enemy bastion.
    engine::Vector3 position{-8.0f, 11.0f, 0.0f};
    /// Where it drifts to, from the same foot.
    engine::Vector3 destination{-8.0f, 11.0f, 0.0f};
    /// Seconds the drift takes (0 stays put).
    float time = 0.0f;
    /// Unit level of the archer it carries.
    int archer = 1;
    /// The charge's blast.
    Kelmor_Game::Bomb::BombExplosion::ExplosionData charge{3.0f, 3.0f, 12.0f};

    /// The fields of one entry.
    static const engine::DataTable<BalloonSettings>& Table();
};

}  // namespace Scenes
