#pragma once
#include <string_view>

#include "engine/anim/detail/NameHash.h"

namespace engine {

/// What a layer of an animator is playing.
struct AnimatorStateInfo {
    /// Hash of the state's name (0 when the layer plays nothing).
    int nameHash = 0;
    /// Passes completed plus the fraction of the current one (1 is the end of the first).
    float normalizedTime = 0.0f;
    /// Seconds of one pass.
    float length = 0.0f;
    bool loop = false;

    bool IsName(std::string_view name) const { return nameHash == detail::NameHash(name) && nameHash != 0; }
};

}  // namespace engine
