/*
 * Sets on every update whether the Start button can be pressed, from the merge board's current
 * selection.
 */
#include "game/Kelmor_Game/UI/UIStartButtonDisabler.h"

#include "game/Kelmor_Game/Gameplay/ArrowmanData.h"
#include "game/Kelmor_Game/Merger.h"

namespace Kelmor_Game::UI {

void UIStartButtonDisabler::StartObject() {
    SubscribeUpdateObject();
}

void UIStartButtonDisabler::UpdateObject() {
    engine::Button* start = button.Get();
    if (!start || !IsActiveAndEnabled()) return;
    const Merger* board = Merger::Instance();
    // Without a board nothing can be held, so the button stays usable.
    start->SetInteractable(!board || board->selectedUnit.Empty());
}

}  // namespace Kelmor_Game::UI
