#pragma once
#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"

namespace Kelmor_Game::UI {

/// The merge screen's Start button and the ammunition buttons of the battle.
class UIButtons : public engine::Behaviour {
public:
    /// Leaves the merge screen: player view, crews collected, aiming allowed one frame later.
    void StartGame();
    /// An ammunition button: 1 toggles the bomb when one is ready, 0 picks the bomb.
    void ChangeSelection(int i);
    /// Saves the army on the merge board.
    void SaveUnits();

private:
    engine::Routine AllowAimingNextFrame();
};

}  // namespace Kelmor_Game::UI
