#pragma once
#include "engine/core/Behaviour.h"

namespace Kelmor_Game {

/// Receiver of animation clip events on an archer's parts.
class AnimationsEvents : public engine::Behaviour {
public:
    /// Switches its own object off.
    void DisableGameobject();
};

}  // namespace Kelmor_Game
