#pragma once
#include <optional>

#include "engine/core/Math.h"

namespace Kelmor_Game {
class BastionMans;
}

namespace Bot {

/// Where the bot throws its bombs and what they broke.
namespace BombAim {

/// What the level's structures have lost so far.
struct Structures {
    /// Pieces knocked loose.
    int loosened = 0;
    /// Structures with no layer left.
    int downed = 0;
};

/// The aim point of a bomb: the outer intact layer of the first structure still standing while
/// it covers or carries an archer, else the living enemy archer with the most living archers
/// near it, else a low structure; none without either.
std::optional<engine::Vector3> Target(const Kelmor_Game::BastionMans& enemies);
/// Counts the structures of the scene.
Structures Count();

}  // namespace BombAim

}  // namespace Bot
