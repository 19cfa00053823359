#pragma once
// Queries and settings of the physics world of the current engine.
//
// Every query takes a layer mask (the layers of the colliders' objects that it sees) and a
// trigger setting. The ...NonAlloc forms write into a buffer the caller keeps and return how
// many entries they filled: casts sort their hits nearest first and keep the nearest when the
// buffer is too small; overlaps stop when it is full. They allocate nothing once warm.
// Queries see colliders where the last physics step left them, plus colliders enabled since.
#include <limits>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

/// The physics world of the current engine: global settings and scene queries.
class Physics {
public:
    /// A distance without limit (queries cut it to a very long range).
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    /// Acceleration of gravity of the 3D world (default (0, -9.81, 0)).
    static Vector3 Gravity();
    static void SetGravity(const Vector3& value);
    /// The 2D gravity setting that flat trajectory previews read (default (0, -9.81)).
    static Vector2 Gravity2D();
    static void SetGravity2D(const Vector2& value);
    /// Whether queries asked with QueryTriggerInteraction::UseGlobal report triggers (default true).
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);

    /// Brings the physics world up to date with what was enabled or changed since the last
    /// step, as the next step would; a pool calls it to build the bodies of what it made
    /// before switching them off, so their first flight builds nothing.
    static void SyncTransforms();

    /// The nearest collider along the ray within `maxDistance`; false when there is none.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        LayerMask mask = LayerMask::Everything(),
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// True when the ray meets any collider within `maxDistance`.
    static bool Raycast(const Ray& ray, float maxDistance = Infinity,
                        LayerMask mask = LayerMask::Everything(),
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Every collider along the ray, nearest first, into `results`; returns the count.
    static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance = Infinity,
                               LayerMask mask = LayerMask::Everything(),
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Every collider along the ray, nearest first, in a new list (allocates; prefer RaycastNonAlloc in
    /// frames).
    static std::vector<RaycastHit> RaycastAll(
        const Ray& ray, float maxDistance = Infinity, LayerMask mask = LayerMask::Everything(),
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    /// The nearest collider met by a sphere of `radius` swept along the ray.
    static bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = Infinity,
                           LayerMask mask = LayerMask::Everything(),
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Every collider met by a sphere of `radius` swept along the ray, nearest first. Colliders
    /// the sphere overlaps where it starts are reported at distance 0, at the ray's origin,
    /// with the normal against the direction.
    static int SphereCastNonAlloc(const Ray& ray, float radius, std::span<RaycastHit> results,
                                  float maxDistance = Infinity, LayerMask mask = LayerMask::Everything(),
                                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    /// Colliders touching or inside the sphere, into `results`; returns the count.
    static int OverlapSphereNonAlloc(const Vector3& center, float radius, std::span<Collider*> results,
                                     LayerMask mask = LayerMask::Everything(),
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Colliders touching or inside the sphere, in a new list (allocates).
    static std::vector<Collider*> OverlapSphere(
        const Vector3& center, float radius, LayerMask mask = LayerMask::Everything(),
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Colliders touching or inside the box of `halfExtents` turned by `orientation`, into `results`.
    static int OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents,
                                  std::span<Collider*> results,
                                  const Quaternion& orientation = math::Identity(),
                                  LayerMask mask = LayerMask::Everything(),
                                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace engine
