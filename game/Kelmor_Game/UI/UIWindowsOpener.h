#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "game/Kelmor_Game/UI/WindowAnimations.h"
#include "game/Template/Managers/InitObject.h"

namespace Kelmor_Game::UI {

/// Switches the level's pop-up windows on once at start, so each can set itself up.
class UIWindowsOpener : public Template::Managers::InitObject {
public:
    /// The pop-up windows of the level canvas.
    std::vector<engine::Handle<WindowAnimations>> animations;

    void StartObject() override;
};

}  // namespace Kelmor_Game::UI
