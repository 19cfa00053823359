#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/InlineFunction.h"
#include "engine/tween/TweenCallback.h"
#include "engine/tween/TweenTypes.h"
#include "engine/tween/detail/Oscillation.h"
#include "engine/tween/detail/TweenValue.h"

namespace engine::detail {

/// Reads the start value of a tween when it begins.
using TweenGetter = InlineFunction<TweenValue(), 32>;

/// The part of a tween used at its start, on its notices, for its target and by sequences,
/// punches, shakes and paths.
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
    std::vector<Vector3> path;  // its capacity stays with the record, so reused records do not allocate
    PathType pathType = PathType::CatmullRom;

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
