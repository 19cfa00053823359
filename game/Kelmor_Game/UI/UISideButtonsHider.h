#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {
class Animation;
}

namespace Kelmor_Game::UI {

/// Keeps the side buttons away from new players and highlights the missions button the first
/// time it appears; the missions button may come earlier than the others.
class UISideButtonsHider : public engine::Behaviour {
public:
    /// The side buttons appear from this many completed levels plus one.
    int minLevel = 6;
    /// The missions button's highlight animation.
    engine::Handle<engine::Animation> buttonQuestsAnim;
    /// The missions button, when it comes earlier than the others; none when it comes with them.
    engine::Handle<engine::GameObject> questsButton;
    /// The missions button appears from this many completed levels plus one.
    int questsMinLevel = 6;

protected:
    void Awake() override;

private:
    /// Completed levels after which the missions button shows.
    int QuestsFrom() const;
};

}  // namespace Kelmor_Game::UI
