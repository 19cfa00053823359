#pragma once

namespace engine {

/// Where particles start and which way they fly, in the system's local space.
struct ParticleShape {
    /// The shapes particles start in.
    enum class Kind {
        Sphere,      // anywhere in a ball, outwards
        Hemisphere,  // the +Z half of the ball
        Cone,        // from a disc in the XY plane, fanning out around +Z
    };
    /// Which shape, and its radius in world units.
    Kind kind = Kind::Cone;
    float radius = 1.0f;
    /// Half angle of the cone in degrees.
    float angle = 25.0f;
};

}  // namespace engine
