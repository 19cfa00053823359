#pragma once
#include <vector>

#include "engine/anim/AnimatorCondition.h"

namespace engine {

/// A move from one state of a layer to another when all conditions hold.
struct AnimatorTransition {
    /// Index of the source state in its layer, or AnyState.
    int from = 0;
    int to = 0;
    /// Cross-fade length in seconds (0 switches at once).
    float duration = 0.1f;
    /// With an exit time the transition also waits for the source to reach
    /// `exitTime` (normalised: 1 is the end of one pass of the clip).
    bool hasExitTime = false;
    float exitTime = 1.0f;
    /// Normalised time at which the destination starts.
    float offset = 0.0f;
    /// For transitions from any state: may restart the state already playing.
    bool canTransitionToSelf = false;
    std::vector<AnimatorCondition> conditions;

    static constexpr int AnyState = -1;

    /// Adds a condition; returns the transition for chaining.
    AnimatorTransition& When(const AnimatorCondition& condition) {
        conditions.push_back(condition);
        return *this;
    }
    /// Makes the transition wait for the source's normalised time.
    AnimatorTransition& AfterExitTime(float normalizedTime) {
        hasExitTime = true;
        exitTime = normalizedTime;
        return *this;
    }
};

}  // namespace engine
