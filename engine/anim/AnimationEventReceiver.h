#pragma once
#include "engine/anim/AnimationEvent.h"

namespace engine {

/// Implemented by behaviours that react to clip events on their own object.
/// Animators and animation players call it on every active, enabled behaviour of the
/// object they animate, in component order, once per pass of the clip over the event.
class AnimationEventReceiver {
public:
    /// A clip played on this object reached `event`.
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;

protected:
    ~AnimationEventReceiver() = default;
};

}  // namespace engine
