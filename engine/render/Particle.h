#pragma once
#include "engine/core/Math.h"

namespace engine {

/// One live particle, as ParticleSystem::GetParticles hands it out. Position and
/// velocity are in the system's simulation space. A particle whose remaining lifetime
/// is set to 0 or less is removed at the next simulation step.
struct Particle {
    Vector3 position{0.0f};
    Vector3 velocity{0.0f};
    /// The colour drawn now: the start colour times the colour over lifetime.
    Color color{1.0f};
    Color startColor{1.0f};
    float size = 1.0f;
    float startLifetime = 1.0f;
    float remainingLifetime = 1.0f;
};

}  // namespace engine
