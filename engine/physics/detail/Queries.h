#pragma once
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <span>

#include "engine/core/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

namespace detail {

struct BulletWorld;

/// What a query sees: the layers of the colliders' objects, and whether triggers count.
struct QueryFilter {
    std::uint32_t layers = ~std::uint32_t{0};
    bool triggers = true;

    /// True when some collider behind the Bullet object may pass.
    bool AcceptsObject(const btCollisionObject& object) const;
    /// True when the collider's own layer is among `layers`.
    bool AcceptsLayer(const Collider& collider) const;
};

/// The nearest hits in a caller's buffer, nearest first.
class HitList {
public:
    explicit HitList(std::span<RaycastHit> out) : out(out) {}
    /// Keeps `hit` if there is room or it is nearer than the farthest kept.
    void Add(const RaycastHit& hit);
    int Count() const { return count; }

private:
    std::span<RaycastHit> out;
    int count = 0;
};

/// Ray casts, sphere casts and overlap tests on one Bullet world. Broadphase walks use a
/// stack kept here and shape tests run on the stack, so warm queries do not allocate.
class Queries {
public:
    explicit Queries(BulletWorld& world) : world(world) {}

    /// Hits along the segment from `ray.origin` over `range`; with `nearestOnly` only the first.
    void Ray(const engine::Ray& ray, float range, const QueryFilter& filter, HitList& hits, bool nearestOnly);
    /// Hits of a sphere swept along the segment.
    void SphereCast(const engine::Ray& ray, float radius, float range, const QueryFilter& filter,
                    HitList& hits);
    /// Colliders that a sphere touches.
    int OverlapSphere(const btVector3& center, float radius, const QueryFilter& filter,
                      std::span<Collider*> out);
    /// Colliders that `shape` crosses moving from `from` to `to` (turning on the way) and that
    /// Bullet would pair with `mover`, the object the shape belongs to.
    int Sweep(const btCollisionObject& mover, const btConvexShape& shape, const btTransform& from,
              const btTransform& to, std::span<Collider*> out);
    /// Colliders that a turned box touches.
    int OverlapBox(const btTransform& pose, const btVector3& halfExtents, const QueryFilter& filter,
                   std::span<Collider*> out);

private:
    int Overlap(const btConvexShape& probe, const btTransform& pose, const QueryFilter& filter,
                std::span<Collider*> out);
    /// Calls `visit(collider, shape, worldPose)` for every collider part whose object's
    /// bounds meet the box from `low` to `high` and that `filter` lets through.
    template <class Visit>
    void ForEachPart(const btVector3& low, const btVector3& high, const QueryFilter& filter, Visit&& visit);

    BulletWorld& world;
    btAlignedObjectArray<const btDbvtNode*> stack;
    btSphereShape sphere{1.0f};
    btBoxShape box{btVector3(1.0f, 1.0f, 1.0f)};
};

/// True when two convex shapes touch or overlap.
bool Touch(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
           const btTransform& poseB);

}  // namespace detail
}  // namespace engine
