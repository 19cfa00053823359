#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Animation;
}

namespace Kelmor_Game::UI {

/// Keeps the side buttons away from new players and highlights the missions button the first
/// time they appear.
class UISideButtonsHider : public engine::Behaviour {
public:
    /// The side buttons appear from this many completed levels plus one.
    int minLevel = 6;
    /// The missions button's highlight animation.
    engine::Handle<engine::Animation> buttonQuestsAnim;

protected:
    void Awake() override;
};

}  // namespace Kelmor_Game::UI
