#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimatorState.h"
#include "engine/anim/AnimatorTransition.h"

namespace engine {

/// One layer of a controller: a small state machine. Layers above the first override
/// the bones their clips animate, by the layer's weight.
struct AnimatorLayer {
    std::string name;
    float defaultWeight = 1.0f;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    /// The state entered when the animator starts (-1: the layer plays nothing until told).
    int defaultState = 0;
};

}  // namespace engine
