#pragma once
#include "engine/core/Math.h"

namespace Kelmor_Game::Gameplay {

/// The two boxes of forces an enemy bastion draws a planned miss from: each pair of vectors
/// holds the corners of one box.
struct Miss {
    engine::Vector2 MinMissingMinRange{0.0f};
    engine::Vector2 MinMissingMaxRange{0.0f};
    engine::Vector2 MaxMissingMinRange{0.0f};
    engine::Vector2 MaxMissingMaxRange{0.0f};
};

}  // namespace Kelmor_Game::Gameplay
