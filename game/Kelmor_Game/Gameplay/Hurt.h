#pragma once

namespace Kelmor_Game::Gameplay {

class ArrowmanData;

/// One blow an archer took: who, how much health it cost, and how.
struct Hurt {
    ArrowmanData* unit = nullptr;
    /// Health the blow took, never more than the unit had.
    int damage = 0;
    /// The blow struck the head.
    bool headShot = false;
    /// The blow killed the unit.
    bool killed = false;
};

}  // namespace Kelmor_Game::Gameplay
