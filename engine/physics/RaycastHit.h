#pragma once
#include "engine/core/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;

/// What a ray or sphere cast hit. The pointers are valid until objects are destroyed at
/// the end of the frame; keep a Handle to hold on to them longer.
struct RaycastHit {
    /// Where the ray (or the swept sphere) touched the surface, in world space.
    Vector3 point{0.0f};
    /// The surface normal there, pointing out of the collider.
    Vector3 normal{0.0f};
    /// Distance along the ray from its origin.
    float distance = 0.0f;
    /// The collider hit.
    Collider* collider = nullptr;
    /// The body that collider belongs to, or nullptr for a static collider.
    Rigidbody* rigidbody = nullptr;
    /// The collider's object.
    GameObject* gameObject = nullptr;
};

}  // namespace engine
