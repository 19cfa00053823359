/*
 * Builds tweens that move, turn and scale a Transform. Nothing is interpolated here: the functions
 * wrap the transform's accessors in small lambdas and hand them to TweenSystem, which makes a
 * plain, path, punch or shake tween from them. The transform is also passed as the tween's target,
 * which ties the captured reference to its lifetime. World and local variants differ in the
 * accessors they use.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/Transform.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

namespace {

// The transform is the tweens' target, so these captures are never used after it is gone.

Tween MoveAxis(Transform& t, int axis, float to, float seconds, bool local) {
    // The transform is captured by reference, but axis and local by value, since these parameters
    // are gone once MoveAxis returns.
    auto get = [&t, axis, local] { return (local ? t.LocalPosition() : t.Position())[axis]; };
    auto set = [&t, axis, local](float value) {
        // Reads the whole position afresh on every call and replaces one component. That lets a
        // MoveX and a MoveY run on the same transform together; a position stored at the start
        // would make each undo the other's progress.
        Vector3 p = local ? t.LocalPosition() : t.Position();
        p[axis] = value;
        if (local) {
            t.SetLocalPosition(p);
        } else {
            t.SetPosition(p);
        }
    };
    return TweenSystem::Get().To<float>(get, set, to, seconds, &t);
}

Tween RotateTo(Transform& t, const Vector3& euler, float seconds, RotateMode mode, bool local) {
    // The modes differ in what is tweened. Going from 0 to 270 about y, FastBeyond360 passes
    // through all 270 degrees, while Fast heads for the equivalent orientation and turns 90
    // degrees the other way.
    if (mode == RotateMode::FastBeyond360) {
        // Through the angles themselves: tween them and rebuild the rotation each update.
        auto get = [&t, local] { return local ? t.LocalEulerAngles() : t.EulerAngles(); };
        // All three angles are set together, so two such tweens on one transform overwrite each
        // other, unlike the single-axis moves.
        auto set = [&t, local](const Vector3& angles) {
            if (local) {
                t.SetLocalEulerAngles(angles);
            } else {
                t.SetEulerAngles(angles);
            }
        };
        return TweenSystem::Get().To<Vector3>(get, set, euler, seconds, &t);
    }
    // The angles become a quaternion once, here. Whole turns are lost in that step: 360 about y is
    // the same orientation as 0.
    return local ? TransformTweens::LocalRotateQuaternion(t, math::Euler(euler), seconds)
                 : TransformTweens::RotateQuaternion(t, math::Euler(euler), seconds);
}

// This and the helpers below return auto because a lambda's type has no name. Getter and setter
// are separate since a path needs only the setter.
auto LocalPositionGetter(Transform& t) {
    return [&t] { return t.LocalPosition(); };
}
auto LocalPositionSetter(Transform& t) {
    return [&t](const Vector3& v) { t.SetLocalPosition(v); };
}
auto LocalEulerGetter(Transform& t) {
    return [&t] { return t.LocalEulerAngles(); };
}
// Punches and shakes of the rotation work on Euler angles through this pair, so their strengths
// are angles about x, y and z.
auto LocalEulerSetter(Transform& t) {
    return [&t](const Vector3& v) { t.SetLocalEulerAngles(v); };
}
auto LocalScaleGetter(Transform& t) {
    return [&t] { return t.LocalScale(); };
}
auto LocalScaleSetter(Transform& t) {
    return [&t](const Vector3& v) { t.SetLocalScale(v); };
}

}  // namespace

// Works in world space: if a parent moves meanwhile, the setter still places the transform at the
// tween's world position.
Tween TransformTweens::Move(Transform& t, const Vector3& to, float seconds) {
    return TweenSystem::Get().To<Vector3>([&t] { return t.Position(); },
                                          [&t](const Vector3& v) { t.SetPosition(v); }, to, seconds, &t);
}

// The target is relative to the parent, so the transform goes along with a moving parent while it
// plays.
Tween TransformTweens::LocalMove(Transform& t, const Vector3& to, float seconds) {
    return TweenSystem::Get().To<Vector3>(LocalPositionGetter(t), LocalPositionSetter(t), to, seconds, &t);
}

// The axis numbers 0, 1 and 2 index the x, y and z components of the position; the last argument
// selects world (false) or local (true) space.
Tween TransformTweens::MoveX(Transform& t, float to, float seconds) {
    return MoveAxis(t, 0, to, seconds, false);
}
Tween TransformTweens::MoveY(Transform& t, float to, float seconds) {
    return MoveAxis(t, 1, to, seconds, false);
}
Tween TransformTweens::MoveZ(Transform& t, float to, float seconds) {
    return MoveAxis(t, 2, to, seconds, false);
}
Tween TransformTweens::LocalMoveX(Transform& t, float to, float seconds) {
    return MoveAxis(t, 0, to, seconds, true);
}
Tween TransformTweens::LocalMoveY(Transform& t, float to, float seconds) {
    return MoveAxis(t, 1, to, seconds, true);
}
Tween TransformTweens::LocalMoveZ(Transform& t, float to, float seconds) {
    return MoveAxis(t, 2, to, seconds, true);
}

// The last argument chooses world space here and local space in LocalRotate; the rest of the work
// is shared in RotateTo.
Tween TransformTweens::Rotate(Transform& t, const Vector3& euler, float seconds, RotateMode mode) {
    return RotateTo(t, euler, seconds, mode, false);
}

Tween TransformTweens::LocalRotate(Transform& t, const Vector3& euler, float seconds, RotateMode mode) {
    return RotateTo(t, euler, seconds, mode, true);
}

// Also the end of the way for Rotate in Fast mode and for LookAt, so a change here affects those
// as well.
Tween TransformTweens::RotateQuaternion(Transform& t, const Quaternion& to, float seconds) {
    return TweenSystem::Get().To<Quaternion>(
        [&t] { return t.Rotation(); }, [&t](const Quaternion& q) { t.SetRotation(q); }, to, seconds, &t);
}

Tween TransformTweens::LocalRotateQuaternion(Transform& t, const Quaternion& to, float seconds) {
    return TweenSystem::Get().To<Quaternion>([&t] { return t.LocalRotation(); },
                                             [&t](const Quaternion& q) { t.SetLocalRotation(q); }, to,
                                             seconds, &t);
}

Tween TransformTweens::LookAt(Transform& t, const Vector3& worldPoint, float seconds, const Vector3& up) {
    // The direction is taken once, from the position at the time of the call. If the transform or
    // the point moves afterwards, the tween still ends at the rotation computed here. The point
    // must differ from the position, or there is no direction to look in.
    return RotateQuaternion(t, math::LookRotation(worldPoint - t.Position(), up), seconds);
}

Tween TransformTweens::Path(Transform& t, std::span<const Vector3> points, float seconds, PathType type) {
    // Only a setter goes along, so the transform's current position is not read here: the route
    // comes from the points given.
    return TweenSystem::Get().Path([&t](const Vector3& p) { t.SetPosition(p); }, points, seconds, type, &t);
}

Tween TransformTweens::LocalPath(Transform& t, std::span<const Vector3> points, float seconds,
                                 PathType type) {
    // The points are in the parent's space, as the setter writes the local position.
    return TweenSystem::Get().Path(LocalPositionSetter(t), points, seconds, type, &t);
}

Tween TransformTweens::Scale(Transform& t, float to, float seconds) {
    // One number scales all three axes: 2 becomes (2, 2, 2). The Vector3 argument selects the
    // other overload, so this does not call itself.
    return Scale(t, Vector3(to), seconds);
}

Tween TransformTweens::Scale(Transform& t, const Vector3& to, float seconds) {
    return TweenSystem::Get().To<Vector3>(LocalScaleGetter(t), LocalScaleSetter(t), to, seconds, &t);
}

Tween TransformTweens::PunchPosition(Transform& t, const Vector3& punch, float seconds, int vibrato,
                                     float elasticity) {
    // Works on the local position, so a punched child keeps following its parent. The punch is an
    // offset in the parent's space.
    return TweenSystem::Get().Punch(LocalPositionGetter(t), LocalPositionSetter(t), punch, seconds, vibrato,
                                    elasticity, &t);
}

Tween TransformTweens::PunchRotation(Transform& t, const Vector3& punch, float seconds, int vibrato,
                                     float elasticity) {
    return TweenSystem::Get().Punch(LocalEulerGetter(t), LocalEulerSetter(t), punch, seconds, vibrato,
                                    elasticity, &t);
}

Tween TransformTweens::PunchScale(Transform& t, const Vector3& punch, float seconds, int vibrato,
                                  float elasticity) {
    // The punch is a change of scale, not a scale to reach: 0.2 on an axis at scale 1 swings
    // towards 1.2.
    return TweenSystem::Get().Punch(LocalScaleGetter(t), LocalScaleSetter(t), punch, seconds, vibrato,
                                    elasticity, &t);
}

Tween TransformTweens::ShakePosition(Transform& t, float seconds, const Vector3& strength, int vibrato,
                                     float randomness, bool snapping, bool fadeOut) {
    // Strength and seconds change places here: this function takes the seconds first, while
    // TweenSystem::Shake takes the strength first. Both vectors and numbers must be kept in that
    // order when arguments are added.
    return TweenSystem::Get().Shake(LocalPositionGetter(t), LocalPositionSetter(t), strength, seconds,
                                    vibrato, randomness, snapping, fadeOut, &t);
}

Tween TransformTweens::ShakePosition(Transform& t, float seconds, float strength, int vibrato,
                                     float randomness, bool snapping, bool fadeOut) {
    // The same strength applies to x, y and z, so the shake also moves in depth; pass a vector
    // with z = 0 to keep it in the plane.
    return ShakePosition(t, seconds, Vector3(strength), vibrato, randomness, snapping, fadeOut);
}

Tween TransformTweens::ShakeRotation(Transform& t, float seconds, const Vector3& strength, int vibrato,
                                     float randomness, bool fadeOut) {
    // The literal false fills the snapping parameter, which this function does not offer; fadeOut
    // follows it. Both are bool, so swapping them would still compile.
    return TweenSystem::Get().Shake(LocalEulerGetter(t), LocalEulerSetter(t), strength, seconds, vibrato,
                                    randomness, false, fadeOut, &t);
}

Tween TransformTweens::ShakeScale(Transform& t, float seconds, const Vector3& strength, int vibrato,
                                  float randomness, bool fadeOut) {
    // As with the rotation, snapping is fixed to false, so the scale is not snapped.
    return TweenSystem::Get().Shake(LocalScaleGetter(t), LocalScaleSetter(t), strength, seconds, vibrato,
                                    randomness, false, fadeOut, &t);
}

}  // namespace engine
