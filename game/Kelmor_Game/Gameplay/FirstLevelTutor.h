#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"

namespace Kelmor_Game {

/// Keeps the side buttons out of sight on the first two levels, which have nothing to open yet.
class FirstLevelTutor : public engine::Behaviour {
public:
    /// Where the buttons are moved, far off the screen.
    static constexpr float OutOfSight = -10000.0f;

    /// The side buttons.
    engine::Handle<engine::RectTransform> buttons;

protected:
    void Start() override;
};

}  // namespace Kelmor_Game
