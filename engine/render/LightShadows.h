#pragma once

namespace engine {

/// Which shadows a light casts.
enum class LightShadows {
    None,
    Hard,  // one sample of the shadow map
    Soft,  // filtered edges
};

}  // namespace engine
