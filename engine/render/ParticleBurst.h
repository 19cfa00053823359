#pragma once

namespace engine {

/// Particles emitted at once at a moment of the system's playback.
struct ParticleBurst {
    /// Seconds after the start of each playback cycle.
    float time = 0.0f;
    /// Particles per burst.
    int count = 10;
    /// How many times it repeats, `interval` seconds apart.
    int cycles = 1;
    float interval = 0.01f;
};

}  // namespace engine
