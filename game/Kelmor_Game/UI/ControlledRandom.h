#pragma once
#include <string_view>

#include "engine/core/Behaviour.h"

namespace Kelmor_Game::UI {

/// A yes/no draw that never gives one outcome more than `randomClamp` times in a row. Each
/// user keeps its streak under its own name for the life of the game, across scene loads.
class ControlledRandom : public engine::Behaviour {
public:
    /// Consecutive yes outcomes so far.
    int activeCount = 0;
    /// Consecutive no outcomes so far.
    int notActiveCount = 0;
    /// The longest allowed run of one outcome.
    int randomClamp = 3;

    /// Draws yes with probability `chance` (flipped when the streak would grow too long) and
    /// delivers it through OnActive; `scriptName` keys the streak.
    void Init(float chance, std::string_view scriptName);

protected:
    /// Receives the decision.
    virtual void OnActive(bool state);
};

}  // namespace Kelmor_Game::UI
