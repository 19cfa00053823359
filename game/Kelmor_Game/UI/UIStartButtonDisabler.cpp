#include "game/Kelmor_Game/UI/UIStartButtonDisabler.h"

namespace Kelmor_Game::UI {

void UIStartButtonDisabler::StartObject() {
    SubscribeUpdateObject();
}

void UIStartButtonDisabler::UpdateObject() {
    engine::Button* start = button.Get();
    if (!start || !IsActiveAndEnabled()) return;
    // No archer can be picked up until the merge board is part of the level.
    constexpr bool unitPickedUp = false;
    start->SetInteractable(!unitPickedUp);
}

}  // namespace Kelmor_Game::UI
