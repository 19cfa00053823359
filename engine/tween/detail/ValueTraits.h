/*
 * Packs float, vector and quaternion values into the four floats of a TweenValue and back, and
 * names the ValueKind that decides how they are blended. To fills unused slots with zero and From
 * reads just the slots its type needs, so a round trip returns the same components. Float and the
 * vectors are marked for linear blending, quaternions for spherical.
 */
#pragma once
#include "engine/core/Math.h"
#include "engine/tween/detail/TweenValue.h"
#include "engine/tween/detail/ValueKind.h"

namespace engine::detail {

/// Conversions between a tweened type and TweenValue.
template <class T>
struct ValueTraits;

template <>
struct ValueTraits<float> {
    static constexpr ValueKind Kind = ValueKind::Linear;
    static TweenValue To(float x) { return {{x, 0.0f, 0.0f, 0.0f}}; }
    static float From(const TweenValue& t) { return t.v[0]; }
};

template <>
struct ValueTraits<Vector2> {
    static constexpr ValueKind Kind = ValueKind::Linear;
    static TweenValue To(const Vector2& x) { return {{x.x, x.y, 0.0f, 0.0f}}; }
    static Vector2 From(const TweenValue& t) { return {t.v[0], t.v[1]}; }
};

template <>
struct ValueTraits<Vector3> {
    static constexpr ValueKind Kind = ValueKind::Linear;
    static TweenValue To(const Vector3& x) { return {{x.x, x.y, x.z, 0.0f}}; }
    static Vector3 From(const TweenValue& t) { return {t.v[0], t.v[1], t.v[2]}; }
};

template <>
struct ValueTraits<Vector4> {
    static constexpr ValueKind Kind = ValueKind::Linear;
    static TweenValue To(const Vector4& x) { return {{x.x, x.y, x.z, x.w}}; }
    static Vector4 From(const TweenValue& t) { return {t.v[0], t.v[1], t.v[2], t.v[3]}; }
};

template <>
struct ValueTraits<Quaternion> {
    static constexpr ValueKind Kind = ValueKind::Rotation;
    static TweenValue To(const Quaternion& q) { return {{q.x, q.y, q.z, q.w}}; }
    // The constructor takes w first although To stores it last, so slot 3 leads here.
    static Quaternion From(const TweenValue& t) { return Quaternion(t.v[3], t.v[0], t.v[1], t.v[2]); }
};

}  // namespace engine::detail
