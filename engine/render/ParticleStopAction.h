#pragma once

namespace engine {

/// What happens to the object once a system has stopped and its last particle died.
enum class ParticleStopAction {
    None,
    Disable,  // deactivate the object (pooled effects)
    Destroy,  // destroy the object
};

}  // namespace engine
