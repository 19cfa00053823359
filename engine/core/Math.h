#pragma once
// Maths types of the engine. The world is left-handed: +X right, +Y up, +Z forward
// (into the screen for a camera with no rotation). A positive rotation about +Y turns
// +Z towards +X, about +X turns +Y towards +Z, about +Z turns +X towards +Y.
// Euler angles are degrees, applied z, then x, then y, about the fixed axes.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

/// Colour with components in 0..1.
using Color = glm::vec4;

namespace math {

inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;

inline constexpr Vector3 Forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Up{0.0f, 1.0f, 0.0f};

/// Identity rotation.
inline Quaternion Identity() { return Quaternion(1.0f, 0.0f, 0.0f, 0.0f); }

/// Rotation from Euler angles in degrees: z first, then x, then y, about the fixed axes.
Quaternion Euler(const Vector3& degrees);

/// Euler angles in degrees (each in 0..360) of a rotation, inverse of Euler().
Vector3 EulerAngles(const Quaternion& rotation);

/// Rotation by an angle in degrees about an axis.
Quaternion AngleAxis(float degrees, const Vector3& axis);

/// Rotation whose forward is `forward` and whose up is as close to `up` as possible.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Up);

/// Rotation from one direction to another along the shortest arc.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);

/// Angle in degrees between two rotations.
float Angle(const Quaternion& a, const Quaternion& b);

/// Spherical interpolation by t in 0..1 (not clamped beyond).
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);

/// Linear interpolation, t clamped to 0..1.
float Lerp(float a, float b, float t);

/// Linear interpolation, t not clamped.
float LerpUnclamped(float a, float b, float t);

/// Where `value` lies between a and b, clamped to 0..1 (0 when a == b).
float InverseLerp(float a, float b, float value);

/// Clamps to 0..1.
float Clamp01(float value);

/// Moves `current` towards `target` by at most `maxDelta`.
float MoveTowards(float current, float target, float maxDelta);

/// Shortest difference between two angles in degrees, in -180..180.
float DeltaAngle(float current, float target);

/// Rounds to the nearest integer, exact halves to the even neighbour.
int RoundToInt(float value);

}  // namespace math
}  // namespace engine
