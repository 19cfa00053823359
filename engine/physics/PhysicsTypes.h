#pragma once
#include <cstdint>

// Small value types of the physics module: how bodies move and how queries see triggers.

namespace engine {

/// How Rigidbody::AddForce and AddTorque read their vector.
enum class ForceMode {
    Force,          // newtons, spread over the next physics step (mass matters)
    Acceleration,   // metres per second squared over the next step (mass ignored)
    Impulse,        // newton-seconds, at once (mass matters)
    VelocityChange  // metres per second, at once (mass ignored)
};

/// How a moving body looks for contacts.
enum class CollisionDetectionMode {
    Discrete,   // at the end of each step only: cheap, but fast thin things can pass through walls
    Continuous  // also sweeps the step's motion, so fast projectiles stop at what they cross
};

/// Whether a physics query reports trigger colliders.
enum class QueryTriggerInteraction {
    UseGlobal,  // as Physics::QueriesHitTriggers() says (true by default)
    Ignore,     // never
    Collide     // always
};

/// Axes along or about which a Rigidbody may not move; combine with |.
enum class RigidbodyConstraints : std::uint8_t {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePositionZ = 4,
    FreezeRotationX = 8,
    FreezeRotationY = 16,
    FreezeRotationZ = 32,
    FreezePosition = 7,
    FreezeRotation = 56,
    FreezeAll = 63
};

/// Both sets of frozen axes.
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

/// True when every axis of `flag` is frozen in `set`.
constexpr bool Has(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(flag)) ==
           static_cast<std::uint8_t>(flag);
}

}  // namespace engine
