#pragma once
// Bullet objects point back at the components they stand for: the user index says which
// kind, the user pointer which one.
class btCollisionObject;

namespace engine {

class Collider;
class Rigidbody;

namespace detail {

/// The links between Bullet objects and engine components.
struct Links {
    /// Marks `object` as the own object of a static or trigger collider.
    static void To(btCollisionObject& object, Collider& collider);
    /// Marks `object` as the Bullet body of a rigidbody.
    static void To(btCollisionObject& object, Rigidbody& body);
    /// Marks `object` as the Bullet body of a rigidbody whose whole shape is one collider's,
    /// so that contacts find the collider without a look at the body.
    static void ToSolePart(btCollisionObject& object, Collider& part);
    /// The collider for a Bullet object and, for a body, the child index its shape reported
    /// (-1 when the body's shape is not compound). nullptr for anything else.
    static Collider* ColliderAt(const btCollisionObject* object, int childIndex);
    /// The rigidbody a Bullet object moves with: the body itself, or the owner of a trigger that follows one.
    static Rigidbody* BodyOf(const btCollisionObject* object);
};

}  // namespace detail
}  // namespace engine
