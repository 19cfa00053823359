#include "engine/physics/Collider.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <cassert>
#include <glm/common.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Misuse.h"
#include "engine/core/Ray.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletLinks.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/QueryLimits.h"

namespace engine {

using detail::ToBullet;
using detail::ToEngine;

Collider::Collider(const Vector3& center) : center(center), object(std::make_unique<btCollisionObject>()) {
    detail::Links::To(*object, *this);
}

Collider::~Collider() {
    // Destroying a collider that is still registered would leave the world with a dangling
    // pointer.
    assert(!world && "a collider leaves the physics world in OnDisable");
}

void Collider::OnEnable() {
    transform = &GetTransform();
    Engine::Current().System<PhysicsWorld>().AddCollider(*this);
}

void Collider::OnDisable() {
    if (world) world->RemoveCollider(*this);
}

void Collider::SetCenter(const Vector3& value) {
    center = value;
    ShapeChanged();
}

void Collider::SetIsTrigger(bool value) {
    if (isTrigger == value) return;
    isTrigger = value;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (world) world->RefreshCollider(*this);
}

bool Collider::AcceptSize(float value, const char* what) const {
    if (value >= 0.0f) return true;
    ReportMisuse({"Collider", Name()}, "pass 0 or more",
                 "{} must not be negative (got {}); keeping the old value", what, value);
    return false;
}

Rigidbody* Collider::AttachedRigidbody() const {
    if (!world) return nullptr;
    // An attached collider knows its body; only one waiting for the next flush must look for it.
    return pending ? FindOwner() : body;
}

Rigidbody* Collider::FindOwner() const {
    // The search starts at the collider's own object and climbs, so the nearest body wins. Bodies
    // that are not in a physics world are passed over.
    for (Transform* t = &GetTransform(); t; t = t->Parent()) {
        Rigidbody* candidate = t->GetGameObject().GetComponent<Rigidbody>();
        if (candidate && candidate->world) return candidate;
    }
    return nullptr;
}

void Collider::EnsureShape() {
    // A mirrored object has negative scale, but its shape needs positive sizes.
    const Vector3 scale = glm::abs(GetTransform().LossyScale());
    if (shape && scale == shapeScale) return;
    shape = MakeShape(scale);
    shape->setUserPointer(this);
    shapeScale = scale;
}

// Lets const queries see the present scale without replacing the cached shape. When the scale
// differs, the new shape is owned by `spare`, so `spare` must outlive the returned reference.
const btCollisionShape& Collider::CurrentShape(std::unique_ptr<btCollisionShape>& spare) const {
    const Vector3 scale = glm::abs(GetTransform().LossyScale());
    if (shape && scale == shapeScale) return *shape;
    spare = MakeShape(scale);
    return *spare;
}

btTransform Collider::WorldPose() const {
    const Transform& t = GetTransform();
    return detail::Pose(t.TransformPoint(center), t.Rotation());
}

bool Collider::SitsAt(const Transform& origin) const {
    return &GetTransform() == &origin && center == Vector3(0.0f);
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
    if (!IsActiveAndEnabled() || maxDistance <= 0.0f) return false;
    const float range = std::min(maxDistance, detail::MaxQueryDistance);
    std::unique_ptr<btCollisionShape> spare;
    const btCollisionShape& target = CurrentShape(spare);
    const btVector3 from = ToBullet(ray.origin);
    const btVector3 to = ToBullet(ray.GetPoint(range));
    btCollisionObject probe;
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    result.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;  // exact on flat faces
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                    btTransform(btQuaternion::getIdentity(), to), &probe, &target,
                                    WorldPose(), result);
    if (!result.hasHit()) return false;
    hit.point = ToEngine(result.m_hitPointWorld);
    hit.normal = ToEngine(result.m_hitNormalWorld);
    hit.distance = result.m_closestHitFraction * range;
    hit.collider = this;
    hit.rigidbody = AttachedRigidbody();
    hit.gameObject = &GetGameObject();
    return true;
}

Vector3 Collider::ClosestPoint(const Vector3& position) const {
    std::unique_ptr<btCollisionShape> spare;
    const btCollisionShape& shape = CurrentShape(spare);
    if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
        // Exact for boxes, whose corners the solver would round by the margin.
        const btTransform pose = WorldPose();
        const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
        btVector3 local = pose.invXform(ToBullet(position));
        // Clamping each axis in the box's own space gives the nearest point: with half sizes of 1,
        // (3, 0.5, -2) becomes (1, 0.5, -1). A point inside comes back as it was.
        local.setMax(-half);
        local.setMin(half);
        return ToEngine(pose * local);
    }
    // Every collider kind is convex, which is what the signed-distance solver needs.
    const auto& convex = static_cast<const btConvexShape&>(shape);
    btGjkEpaSolver2::sResults result;
    // The position is tested as a sphere of radius zero. A distance of zero or less means it
    // touches or lies inside the shape, and it is then its own closest point.
    const btScalar distance =
        btGjkEpaSolver2::SignedDistance(ToBullet(position), 0.0f, &convex, WorldPose(), result);
    return distance <= 0.0f ? position : ToEngine(result.witnesses[0]);
}

}  // namespace engine
