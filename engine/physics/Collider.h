#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/physics/detail/PoseStamp.h"

class btCollisionShape;
class btCollisionObject;
class btTransform;

namespace engine {

namespace detail {
struct Links;
}

class PhysicsWorld;
class Rigidbody;
struct Ray;
struct RaycastHit;

/// Base of BoxCollider, SphereCollider and CapsuleCollider: a solid or trigger shape placed
/// at Center() in its object's space and scaled with the object.
///
/// A collider is a part of the nearest enabled Rigidbody on its object or a parent; all the
/// parts of a body form one compound shape. A collider without a body is static and follows
/// its transform when that is moved. The layer of the collider's object decides which queries
/// see it and, for a static collider or a trigger, what it meets; the solid parts of a body
/// meet what the body's object's layer allows. A collider moved to another parent while
/// enabled keeps its old body until it is next enabled.
class Collider : public Behaviour {
public:
    ~Collider() override;

    /// Centre of the shape in the object's local space.
    const Vector3& Center() const { return center; }
    void SetCenter(const Vector3& value);
    /// A trigger is passed through instead of pushed and reports OnTriggerEnter/Stay/Exit.
    bool IsTrigger() const { return isTrigger; }
    void SetIsTrigger(bool value);
    /// The body this collider is a part of, or nullptr when it is static (or not enabled).
    Rigidbody* AttachedRigidbody() const;

    /// Casts a ray against this collider alone, where its transform is now. A collider that
    /// is not active and enabled is never hit.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance);
    /// The point on this collider nearest to `position`, where its transform is now;
    /// `position` itself when it lies inside.
    Vector3 ClosestPoint(const Vector3& position) const;

protected:
    explicit Collider(const Vector3& center);
    void OnEnable() override;
    void OnDisable() override;
    /// Subclasses call this after their size changed.
    void ShapeChanged();
    /// False (and a log line saying what to fix) when a size is negative.
    bool AcceptSize(float value, const char* what) const;

private:
    friend class PhysicsWorld;
    friend class ContactDispatch;
    friend struct detail::Links;
    friend class Rigidbody;

    /// The Bullet shape for this size at the given absolute world scale.
    virtual std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) const = 0;

    /// Builds the shape for the current world scale unless it is up to date.
    void EnsureShape();
    /// The shape for the current scale: the built one if it fits, else one made into `spare`.
    const btCollisionShape& CurrentShape(std::unique_ptr<btCollisionShape>& spare) const;
    /// World placement of the shape (position of the centre and rotation, no scale).
    btTransform WorldPose() const;
    /// True when the shape sits exactly at the origin of `origin`.
    bool SitsAt(const Transform& origin) const;
    /// The nearest registered body on this object or a parent.
    Rigidbody* FindOwner() const;

    Vector3 center;
    bool isTrigger = false;
    bool pending = false;            // waiting to be attached at the next flush
    PhysicsWorld* world = nullptr;   // set while registered
    Transform* transform = nullptr;  // the object's, kept at hand for the per-step checks
    Rigidbody* body = nullptr;       // set while a part (or a following trigger) of a body
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;  // own Bullet object: static, or a trigger following its body
    Vector3 shapeScale{0.0f};
    detail::PoseStamp pushed;  // the transform when its pose was last given to Bullet
    int layer = 0;             // layer the own object was filtered with
    int objectSlot = -1;       // place in the world's list of own objects
};

}  // namespace engine
