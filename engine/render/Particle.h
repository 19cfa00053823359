#pragma once
#include "engine/core/Math.h"

namespace engine {

/// One live particle, as ParticleSystem::GetParticles hands it out. Position and
/// velocity are in the system's simulation space. A particle whose remaining lifetime
/// is set to 0 or less is removed at the next simulation step.
struct Particle {
    /// Where it is and how fast it moves, in the system's simulation space.
    Vector3 position{0.0f};
    Vector3 velocity{0.0f};
    /// The colour drawn now: the start colour times the colour over lifetime.
    Color color{1.0f};
    /// The colour it was born with.
    Color startColor{1.0f};
    /// Side of its square in world units.
    float size = 1.0f;
    /// Seconds it lives in all, and seconds it has left.
    float startLifetime = 1.0f;
    float remainingLifetime = 1.0f;
};

}  // namespace engine
