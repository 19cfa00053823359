#pragma once

namespace engine {

/// How a moving body looks for contacts.
enum class CollisionDetectionMode {
    Discrete,   // at the end of each step only: cheap, but fast thin things can pass through walls
    Continuous  // also sweeps the step's motion, so fast projectiles stop at what they cross
};

}  // namespace engine
