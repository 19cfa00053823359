#pragma once
#include <span>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class Transform;

/// Tweens of a transform's placement. Each has the transform as its target: it dies when
/// the transform's object is destroyed, and Tweens::Kill(transform or object) ends it.
/// Punches and shakes work on local values and end where they began.
namespace TransformTweens {

/// World position to `to`.
Tween Move(Transform& t, const Vector3& to, float seconds);
/// Local position to `to`.
Tween LocalMove(Transform& t, const Vector3& to, float seconds);
/// One axis of the world position.
Tween MoveX(Transform& t, float to, float seconds);
Tween MoveY(Transform& t, float to, float seconds);
Tween MoveZ(Transform& t, float to, float seconds);
/// One axis of the local position.
Tween LocalMoveX(Transform& t, float to, float seconds);
Tween LocalMoveY(Transform& t, float to, float seconds);
Tween LocalMoveZ(Transform& t, float to, float seconds);

/// World rotation to Euler angles in degrees, the shortest way or through the angles themselves.
Tween Rotate(Transform& t, const Vector3& euler, float seconds, RotateMode mode = RotateMode::Fast);
/// Local rotation to Euler angles in degrees.
Tween LocalRotate(Transform& t, const Vector3& euler, float seconds, RotateMode mode = RotateMode::Fast);
/// World rotation to `to`, the shortest way.
Tween RotateQuaternion(Transform& t, const Quaternion& to, float seconds);
/// Local rotation to `to`, the shortest way.
Tween LocalRotateQuaternion(Transform& t, const Quaternion& to, float seconds);
/// Turns the forward towards a world point (fixed when the tween is made).
Tween LookAt(Transform& t, const Vector3& worldPoint, float seconds, const Vector3& up = math::Up);

/// World position along `points` (see TweenSystem::Path).
Tween Path(Transform& t, std::span<const Vector3> points, float seconds,
           PathType type = PathType::CatmullRom);
/// Local position along `points`.
Tween LocalPath(Transform& t, std::span<const Vector3> points, float seconds,
                PathType type = PathType::CatmullRom);

/// Local scale to the same value on every axis.
Tween Scale(Transform& t, float to, float seconds);
/// Local scale to `to`.
Tween Scale(Transform& t, const Vector3& to, float seconds);

/// Punches the local position by `punch` (see TweenSystem::Punch).
Tween PunchPosition(Transform& t, const Vector3& punch, float seconds, int vibrato = 10,
                    float elasticity = 1.0f);
/// Punches the local Euler angles by `punch` degrees.
Tween PunchRotation(Transform& t, const Vector3& punch, float seconds, int vibrato = 10,
                    float elasticity = 1.0f);
/// Punches the local scale by `punch`.
Tween PunchScale(Transform& t, const Vector3& punch, float seconds, int vibrato = 10,
                 float elasticity = 1.0f);

/// Shakes the local position within `strength` on each axis (see TweenSystem::Shake).
Tween ShakePosition(Transform& t, float seconds, const Vector3& strength, int vibrato = 10,
                    float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
/// Shakes the local position within `strength` in every direction.
Tween ShakePosition(Transform& t, float seconds, float strength = 1.0f, int vibrato = 10,
                    float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
/// Shakes the local Euler angles within `strength` degrees on each axis.
Tween ShakeRotation(Transform& t, float seconds, const Vector3& strength, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true);
/// Shakes the local scale within `strength` on each axis.
Tween ShakeScale(Transform& t, float seconds, const Vector3& strength, int vibrato = 10,
                 float randomness = 90.0f, bool fadeOut = true);

}  // namespace TransformTweens

}  // namespace engine
