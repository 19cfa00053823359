#include "engine/physics/Physics.h"

#include <algorithm>
#include <array>

#include "engine/core/Engine.h"
#include "engine/core/Misuse.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/Queries.h"
#include "engine/physics/detail/QueryLimits.h"

namespace engine {

namespace {

// Looked up on every call, so settings and queries follow whichever engine is current at that
// moment.
PhysicsWorld& World() {
    return Engine::Current().System<PhysicsWorld>();
}

// The world made ready for a query: colliders enabled since the last step are in it.
detail::Queries& ReadyQueries() {
    PhysicsWorld& world = World();
    world.Flush();
    return world.Queries();
}

detail::QueryFilter Filter(LayerMask mask, QueryTriggerInteraction triggers) {
    detail::QueryFilter filter;
    filter.layers = mask.value;
    filter.triggers = triggers == QueryTriggerInteraction::UseGlobal
                          ? World().queriesHitTriggers
                          : triggers == QueryTriggerInteraction::Collide;
    return filter;
}

// Rays need a direction and a positive length; an infinite one is cut to the longest range.
bool Range(const Ray& ray, float maxDistance, float& range) {
    if (!(maxDistance > 0.0f) || glm::dot(ray.direction, ray.direction) == 0.0f) return false;
    range = std::min(maxDistance, detail::MaxQueryDistance);
    return true;
}

bool RadiusOk(float radius, const char* query) {
    if (radius >= 0.0f) return true;
    ReportMisuse({"Physics"}, "pass a radius of 0 or more",
                 "{}: radius must not be negative (got {}); nothing is found", query, radius);
    return false;
}

}  // namespace

void Physics::SyncTransforms() {
    World().Flush();
}

Vector3 Physics::Gravity() {
    return World().Gravity();
}
void Physics::SetGravity(const Vector3& value) {
    World().SetGravity(value);
}
Vector2 Physics::Gravity2D() {
    return World().gravity2D;
}
void Physics::SetGravity2D(const Vector2& value) {
    World().gravity2D = value;
}
bool Physics::QueriesHitTriggers() {
    return World().queriesHitTriggers;
}
void Physics::SetQueriesHitTriggers(bool value) {
    World().queriesHitTriggers = value;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask,
                      QueryTriggerInteraction triggers) {
    float range = 0.0f;
    if (!Range(ray, maxDistance, range)) return false;
    detail::HitList hits(std::span<RaycastHit>(&hit, 1));
    ReadyQueries().Ray(ray, range, Filter(mask, triggers), hits, true);
    return hits.Count() > 0;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask, QueryTriggerInteraction triggers) {
    RaycastHit ignored;
    return Raycast(ray, ignored, maxDistance, mask, triggers);
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, LayerMask mask,
                             QueryTriggerInteraction triggers) {
    float range = 0.0f;
    if (!Range(ray, maxDistance, range)) return 0;
    detail::HitList hits(results);
    ReadyQueries().Ray(ray, range, Filter(mask, triggers), hits, false);
    return hits.Count();
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask,
                                            QueryTriggerInteraction triggers) {
    // A full buffer cannot be told from one that was too small, so a count equal to the size means
    // another try. With exactly 64 hits the first pass returns 64, the buffer grows to 128, the
    // second pass returns 64 again and the loop ends; the list is then trimmed to 64.
    std::vector<RaycastHit> all(64);
    int count = 0;
    // Grow until the buffer holds every hit.
    while ((count = RaycastNonAlloc(ray, all, maxDistance, mask, triggers)) == static_cast<int>(all.size())) {
        all.resize(all.size() * 2);
    }
    all.resize(static_cast<size_t>(count));
    return all;
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, LayerMask mask,
                         QueryTriggerInteraction triggers) {
    // The one-entry buffer keeps the nearest hit; the radius and range checks happen in the called
    // method.
    return SphereCastNonAlloc(ray, radius, std::span<RaycastHit>(&hit, 1), maxDistance, mask, triggers) > 0;
}

int Physics::SphereCastNonAlloc(const Ray& ray, float radius, std::span<RaycastHit> results,
                                float maxDistance, LayerMask mask, QueryTriggerInteraction triggers) {
    float range = 0.0f;
    if (!RadiusOk(radius, "SphereCastNonAlloc") || !Range(ray, maxDistance, range)) return 0;
    detail::HitList hits(results);
    ReadyQueries().SphereCast(ray, radius, range, Filter(mask, triggers), hits);
    return hits.Count();
}

int Physics::OverlapSphereNonAlloc(const Vector3& center, float radius, std::span<Collider*> results,
                                   LayerMask mask, QueryTriggerInteraction triggers) {
    if (!RadiusOk(radius, "OverlapSphereNonAlloc")) return 0;
    return ReadyQueries().OverlapSphere(detail::ToBullet(center), radius, Filter(mask, triggers), results);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, LayerMask mask,
                                              QueryTriggerInteraction triggers) {
    std::vector<Collider*> all(64);
    int count = 0;
    // Overlaps stop at a full buffer, so the query is run afresh with double the room until at
    // least one slot stays free.
    while ((count = OverlapSphereNonAlloc(center, radius, all, mask, triggers)) ==
           static_cast<int>(all.size())) {
        all.resize(all.size() * 2);
    }
    all.resize(static_cast<size_t>(count));
    return all;
}

int Physics::OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents,
                                std::span<Collider*> results, const Quaternion& orientation, LayerMask mask,
                                QueryTriggerInteraction triggers) {
    if (std::min({halfExtents.x, halfExtents.y, halfExtents.z}) < 0.0f) {
        ReportMisuse({"Physics"}, "pass half extents of 0 or more",
                     "OverlapBoxNonAlloc: half extents must not be negative; nothing is found");
        return 0;
    }
    return ReadyQueries().OverlapBox(detail::Pose(center, orientation), detail::ToBullet(halfExtents),
                                     Filter(mask, triggers), results);
}

}  // namespace engine
