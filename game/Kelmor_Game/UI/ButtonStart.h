#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace Kelmor_Game::UI {

/// The Start button's entrance: each time it is shown it grows from nothing after a pause and
/// bounces once.
class ButtonStart : public engine::Behaviour {
protected:
    void OnEnable() override;

private:
    engine::Vector3 restScale{1.0f};
    bool scaleKnown = false;
};

}  // namespace Kelmor_Game::UI
