#pragma once
#include <optional>

#include "engine/core/Math.h"

namespace Template::Managers {
class LevelManager;
}

namespace Bot {

/// What the bot shoots in the air: enemy balloons and the key balloon.
namespace BalloonAim {

/// What was shot down in the level so far.
struct Tally {
    /// Enemy balloons hit.
    int balloons = 0;
    /// The level's key was collected.
    bool key = false;
};

/// The point to shoot at instead of an archer, a balloon or the key balloon in reach; none
/// when there is nothing worth it in the air.
std::optional<engine::Vector3> Target(const Template::Managers::LevelManager& level);
/// Counts the scene's balloons shot down and whether its key was taken.
Tally Count();

}  // namespace BalloonAim

}  // namespace Bot
