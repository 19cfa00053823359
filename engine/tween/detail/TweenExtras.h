#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/InlineFunction.h"
#include "engine/tween/LinkBehaviour.h"
#include "engine/tween/TweenCallback.h"
#include "engine/tween/detail/Oscillation.h"
#include "engine/tween/detail/TweenValue.h"

namespace engine::detail {

/// Reads the start value of a tween when it begins.
using TweenGetter = InlineFunction<TweenValue(), 32>;

/// The part of a tween used only at its start, on its notices and by sequences.
struct TweenExtras {
    TweenGetter getter;
    TweenValue end;  // the value given; relative tweens add it to the start value
    TweenCallback onStart;
    TweenCallback onUpdate;
    TweenCallback onStepComplete;
    TweenCallback onComplete;
    TweenCallback onKill;
    AnimationCurve curve;
    ObjectId target{};       // what the setter writes to (with FlagTargeted)
    ObjectId targetOwner{};  // the game object of a component target
    ObjectId link{};
    LinkBehaviour linkBehaviour = LinkBehaviour::KillOnDestroy;
    Oscillation oscillation;

    // Sequences: children in a list in the order they were added.
    int parent = -1;
    int firstChild = -1;
    int lastChild = -1;
    int nextSibling = -1;
    int previousSibling = -1;
    float startInParent = 0.0f;
    float lastInsertTime = 0.0f;  // where Join puts the next child
};

}  // namespace engine::detail
