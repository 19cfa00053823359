#pragma once
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/Template/Managers/InitObject.h"

namespace Kelmor_Game::UI {

/// Keeps the Start button off while the player holds an archer picked up on the merge board.
class UIStartButtonDisabler : public Template::Managers::InitObject {
public:
    /// The Start button.
    engine::Handle<engine::Button> button;

    void StartObject() override;
    void UpdateObject() override;
};

}  // namespace Kelmor_Game::UI
