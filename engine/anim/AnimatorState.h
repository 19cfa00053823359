#pragma once
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/BlendTree1D.h"

namespace engine {

/// A state of a controller layer: it plays one clip or a 1D blend of clips.
struct AnimatorState {
    std::string name;
    int nameHash = 0;
    /// The clip played (unused when the blend tree has children).
    std::shared_ptr<const AnimationClip> clip;
    BlendTree1D blend;
    /// Playback rate; multiplied by the float parameter `speedParameterHash` when set.
    float speed = 1.0f;
    int speedParameterHash = 0;

    bool IsBlend() const { return !blend.children.empty(); }
    /// Length in seconds of one pass (for a blend, that of its longest child).
    float Length() const;
    /// True when the motion repeats.
    bool Loops() const;
};

}  // namespace engine
