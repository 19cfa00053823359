#include "engine/physics/detail/Queries.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkConvexCast.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/detail/BulletLinks.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/BulletWorld.h"

namespace engine::detail {

namespace {

RaycastHit MakeHit(Collider& collider, const btVector3& point, const btVector3& normal, float distance) {
    RaycastHit hit;
    hit.point = ToEngine(point);
    hit.normal = ToEngine(normal);
    hit.distance = distance;
    hit.collider = &collider;
    hit.rigidbody = collider.AttachedRigidbody();
    hit.gameObject = &collider.GetGameObject();
    return hit;
}

// Bullet's ray test, reporting through the filter into a hit list.
class RayCollector final : public btCollisionWorld::RayResultCallback {
public:
    RayCollector(const QueryFilter& filter, HitList& hits, const btVector3& from, const btVector3& to,
                 float range, bool nearestOnly)
        : filter(filter), hits(hits), from(from), to(to), range(range), nearestOnly(nearestOnly) {
        // The default sub-simplex cast stops up to a centimetre short of flat faces.
        m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.AcceptsObject(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        Collider* collider = Links::ColliderAt(result.m_collisionObject, child);
        if (!collider || !filter.AcceptsLayer(*collider)) return m_closestHitFraction;
        const btVector3 normal =
            normalInWorldSpace
                ? result.m_hitNormalLocal
                : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        const btVector3 point = from.lerp(to, result.m_hitFraction);
        hits.Add(MakeHit(*collider, point, normal.normalized(), result.m_hitFraction * range));
        if (nearestOnly) {
            m_closestHitFraction = result.m_hitFraction;
            m_collisionObject = result.m_collisionObject;
        }
        return m_closestHitFraction;
    }

private:
    const QueryFilter& filter;
    HitList& hits;
    btVector3 from;
    btVector3 to;
    float range;
    bool nearestOnly;
};

template <class Visit>
struct LeafVisitor final : btDbvt::ICollide {
    explicit LeafVisitor(Visit& visit) : visit(visit) {}
    void Process(const btDbvtNode* leaf) override {
        const auto* proxy = static_cast<const btBroadphaseProxy*>(leaf->data);
        visit(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    Visit& visit;
};

}  // namespace

bool QueryFilter::AcceptsObject(const btCollisionObject& object) const {
    if (!Links::ColliderAt(&object, 0) && !Links::BodyOf(&object)) return false;
    return triggers || object.hasContactResponse();
}

bool QueryFilter::AcceptsLayer(const Collider& collider) const {
    return (layers & (std::uint32_t{1} << collider.GetGameObject().Layer())) != 0;
}

void HitList::Add(const RaycastHit& hit) {
    if (out.empty()) return;
    int at = count;
    if (count < static_cast<int>(out.size())) {
        ++count;
    } else if (hit.distance < out[count - 1].distance) {
        at = count - 1;
    } else {
        return;
    }
    while (at > 0 && out[at - 1].distance > hit.distance) {
        out[at] = out[at - 1];
        --at;
    }
    out[at] = hit;
}

bool Touch(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
           const btTransform& poseB) {
    btGjkEpaSolver2::sResults result;
    const btVector3 guess = poseB.getOrigin() - poseA.getOrigin();
    // The solver measures between the cores; the margins are the rounded skins around them.
    const bool separated = btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, guess, result);
    return !separated || result.distance <= a.getMargin() + b.getMargin();
}

template <class Visit>
void Queries::ForEachPart(const btVector3& low, const btVector3& high, const QueryFilter& filter,
                          Visit&& visit) {
    auto perObject = [&](const btCollisionObject& object) {
        if (!filter.AcceptsObject(object)) return;
        const btCollisionShape* shape = object.getCollisionShape();
        if (shape->isCompound()) {
            const auto& compound = static_cast<const btCompoundShape&>(*shape);
            for (int i = 0; i < compound.getNumChildShapes(); ++i) {
                Collider* collider = Links::ColliderAt(&object, i);
                if (!collider || !filter.AcceptsLayer(*collider)) continue;
                visit(object, *collider, static_cast<const btConvexShape&>(*compound.getChildShape(i)),
                      object.getWorldTransform() * compound.getChildTransform(i));
            }
        } else if (shape->isConvex()) {
            Collider* collider = Links::ColliderAt(&object, -1);
            if (!collider || !filter.AcceptsLayer(*collider)) return;
            visit(object, *collider, static_cast<const btConvexShape&>(*shape), object.getWorldTransform());
        }
    };
    LeafVisitor<decltype(perObject)> visitor(perObject);
    const btDbvtVolume volume = btDbvtVolume::FromMM(low, high);
    for (btDbvt& set : world.broadphase.m_sets) {
        if (set.m_root) set.collideTVNoStackAlloc(set.m_root, volume, stack, visitor);
    }
}

void Queries::Ray(const engine::Ray& ray, float range, const QueryFilter& filter, HitList& hits,
                  bool nearestOnly) {
    const btVector3 from = ToBullet(ray.origin);
    const btVector3 to = ToBullet(ray.GetPoint(range));
    RayCollector collector(filter, hits, from, to, range, nearestOnly);
    world.world.rayTest(from, to, collector);
}

void Queries::SphereCast(const engine::Ray& ray, float radius, float range, const QueryFilter& filter,
                         HitList& hits) {
    sphere.setUnscaledRadius(radius);
    const btTransform from(btQuaternion::getIdentity(), ToBullet(ray.origin));
    const btTransform to(btQuaternion::getIdentity(), ToBullet(ray.GetPoint(range)));
    btVector3 low, high, endLow, endHigh;
    sphere.getAabb(from, low, high);
    sphere.getAabb(to, endLow, endHigh);
    low.setMin(endLow);
    high.setMax(endHigh);
    const btVector3 back = -ToBullet(ray.direction);
    ForEachPart(low, high, filter,
                [&](const btCollisionObject&, Collider& collider, const btConvexShape& shape,
                    const btTransform& pose) {
                    if (Touch(sphere, from, shape, pose)) {
                        hits.Add(MakeHit(collider, from.getOrigin(), back, 0.0f));
                        return;
                    }
                    btVoronoiSimplexSolver simplex;
                    btGjkConvexCast caster(&sphere, &shape, &simplex);
                    btConvexCast::CastResult result;
                    if (!caster.calcTimeOfImpact(from, to, pose, pose, result)) return;
                    if (result.m_normal.length2() <= 0.0001f || result.m_fraction > 1.0f) return;
                    hits.Add(MakeHit(collider, result.m_hitPoint, result.m_normal.normalized(),
                                     result.m_fraction * range));
                });
}

int Queries::Sweep(const btCollisionObject& mover, const btConvexShape& shape, const btTransform& from,
                   const btTransform& to, std::span<Collider*> out) {
    btVector3 low, high, endLow, endHigh;
    shape.getAabb(from, low, high);
    shape.getAabb(to, endLow, endHigh);
    low.setMin(endLow);
    high.setMax(endHigh);
    btOverlappingPairCache& pairs = *world.broadphase.getOverlappingPairCache();
    auto* self = const_cast<btBroadphaseProxy*>(mover.getBroadphaseHandle());
    QueryFilter all;
    int count = 0;
    const auto visit = [&](const btCollisionObject& object, Collider& collider, const btConvexShape& other,
                           const btTransform& pose) {
        if (count == static_cast<int>(out.size()) || &object == &mover) return;
        auto* proxy = const_cast<btBroadphaseProxy*>(object.getBroadphaseHandle());
        if (!pairs.needsBroadphaseCollision(self, proxy)) return;
        btVoronoiSimplexSolver simplex;
        btGjkConvexCast caster(&shape, &other, &simplex);
        btConvexCast::CastResult result;
        if (Touch(shape, from, other, pose) || caster.calcTimeOfImpact(from, to, pose, pose, result)) {
            out[count++] = &collider;
        }
    };
    ForEachPart(low, high, all, visit);
    return count;
}

int Queries::OverlapSphere(const btVector3& center, float radius, const QueryFilter& filter,
                           std::span<Collider*> out) {
    sphere.setUnscaledRadius(radius);
    return Overlap(sphere, btTransform(btQuaternion::getIdentity(), center), filter, out);
}

int Queries::OverlapBox(const btTransform& pose, const btVector3& halfExtents, const QueryFilter& filter,
                        std::span<Collider*> out) {
    // The box's margin rounds its corners; keep it inside the asked extents.
    const btScalar margin = std::min(0.04f, 0.2f * halfExtents[halfExtents.minAxis()]);
    box.setMargin(margin);
    box.setImplicitShapeDimensions(halfExtents - btVector3(margin, margin, margin));
    return Overlap(box, pose, filter, out);
}

int Queries::Overlap(const btConvexShape& probe, const btTransform& pose, const QueryFilter& filter,
                     std::span<Collider*> out) {
    btVector3 low, high;
    probe.getAabb(pose, low, high);
    int count = 0;
    ForEachPart(low, high, filter,
                [&](const btCollisionObject&, Collider& collider, const btConvexShape& shape,
                    const btTransform& partPose) {
                    if (count < static_cast<int>(out.size()) && Touch(probe, pose, shape, partPose))
                        out[count++] = &collider;
                });
    return count;
}

}  // namespace engine::detail
