#pragma once

namespace Kelmor_Game::Gameplay {

/// How well an enemy bastion aims in one level: its hit chance, forced misses and the box of
/// forces a hit is drawn from.
struct EnemyOptions {
    /// Chance in percent that a turn aims to hit.
    int hitChange = 50;
    /// Turns still to be missed for sure; only a positive count forces a miss.
    int missingCount = 0;
    /// Horizontal force range of a hit.
    float minForward = -35.0f;
    float maxForward = -25.0f;
    /// Vertical force range of a hit.
    float minUp = 3.0f;
    float maxUp = 9.0f;
};

}  // namespace Kelmor_Game::Gameplay
