#pragma once
#include <functional>

#include "engine/core/Behaviour.h"

namespace Template::Tweaks {

/// Plays one of two prepared UI animations: `forward` (showing) or `backward` (hiding).
/// Each is set in the scene as the call that starts the prepared tween.
class UIAnimate : public engine::Behaviour {
public:
    using Animation = std::function<void()>;

    /// Shows the element.
    Animation forward;
    /// Hides it.
    Animation backward;

    /// Starts `forward`, if set.
    void PlayForward();
    /// Starts `backward`, if set.
    void PlayBackward();
};

}  // namespace Template::Tweaks
