/*
 * Shares a total weight of 1 between the two children around a value, or gives it all to an end
 * child outside the range.
 */
#include "engine/anim/BlendTree1D.h"

namespace engine {

void BlendTree1D::Weights(float value, float* weights) const {
    const size_t count = children.size();
    for (size_t i = 0; i < count; ++i) weights[i] = 0.0f;
    if (count == 0) return;
    if (value <= children.front().threshold) {
        weights[0] = 1.0f;
        return;
    }
    for (size_t i = 0; i + 1 < count; ++i) {
        const float a = children[i].threshold;
        const float b = children[i + 1].threshold;
        if (value <= b) {
            // With thresholds 0 and 2, a value of 0.5 gives t = 0.25 and weights 0.75 and 0.25.
            const float t = b > a ? (value - a) / (b - a) : 1.0f;
            weights[i] = 1.0f - t;
            weights[i + 1] = t;
            return;
        }
    }
    weights[count - 1] = 1.0f;
}

}  // namespace engine
