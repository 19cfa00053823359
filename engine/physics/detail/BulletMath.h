#pragma once
// Conversions between the engine's glm types and Bullet's. Both use the same quaternion
// convention, so no axis flips are needed for the left-handed world.
#include <btBulletDynamicsCommon.h>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine::detail {

inline btVector3 ToBullet(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Vector3 ToEngine(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quaternion ToEngine(const btQuaternion& q) {
    return Quaternion(q.w(), q.x(), q.y(), q.z());
}

inline btTransform Pose(const Vector3& position, const Quaternion& rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

/// World position and rotation of a transform, without its scale.
inline btTransform Pose(const Transform& transform) {
    return Pose(transform.Position(), transform.Rotation());
}

}  // namespace engine::detail
