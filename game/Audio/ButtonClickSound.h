#pragma once
#include "engine/core/Behaviour.h"

namespace Audio {

/// Makes the button on its object click (the buttonClick effect) whenever it is pressed.
class ButtonClickSound : public engine::Behaviour {
public:
    /// The click is hooked to the button (once, however often the object is enabled).
    bool soundAdded = false;

protected:
    void OnEnable() override;
};

}  // namespace Audio
