#pragma once
#include <memory>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

/// Clips mixed by one float parameter: each child sits at a threshold, and a value
/// between two thresholds blends those two children linearly. Children play in step.
struct BlendTree1D {
    struct Child {
        std::shared_ptr<const AnimationClip> clip;
        float threshold = 0.0f;
    };

    int parameterHash = 0;
    /// Children in increasing threshold order.
    std::vector<Child> children;

    /// The weight of each child for `value` (written into `weights`, one per child).
    void Weights(float value, float* weights) const;
};

}  // namespace engine
