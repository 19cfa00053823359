/*
 * Works out a state's length and looping from its single clip, or from its blend children when it
 * has some. Missing clips count as zero length and not looping.
 */
#include "engine/anim/AnimatorState.h"

#include <algorithm>

namespace engine {

float AnimatorState::Length() const {
    if (!IsBlend()) return clip ? clip->Length() : 0.0f;
    float longest = 0.0f;
    for (const BlendTree1D::Child& child : blend.children) {
        if (child.clip) longest = std::max(longest, child.clip->Length());
    }
    return longest;
}

bool AnimatorState::Loops() const {
    if (!IsBlend()) return clip && clip->Loop();
    return std::any_of(blend.children.begin(), blend.children.end(),
                       [](const BlendTree1D::Child& c) { return c.clip && c.clip->Loop(); });
}

}  // namespace engine
