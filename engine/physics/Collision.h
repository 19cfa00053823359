#pragma once
#include <span>

#include "engine/core/Math.h"
#include "engine/physics/ContactPoint.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;

/// A contact between two solid colliders, as seen by one of them; passed to
/// OnCollisionEnter, OnCollisionStay and OnCollisionExit. Valid during the call only.
struct Collision {
    /// The other collider.
    Collider* collider = nullptr;
    /// The other collider's body, or nullptr when it is static.
    Rigidbody* rigidbody = nullptr;
    /// The other collider's object.
    GameObject* gameObject = nullptr;
    /// The receiving side's collider (one of the children when a body has several).
    Collider* thisCollider = nullptr;
    /// Mean contact normal, pointing from the other collider towards this one (zero on exit).
    Vector3 normal{0.0f};
    /// Velocity of the other body relative to this one just before the step (other minus this).
    Vector3 relativeVelocity{0.0f};
    /// The touching points, at most four (none on exit).
    std::span<const ContactPoint> contacts;
};

}  // namespace engine
