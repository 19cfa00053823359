#include "engine/anim/HitReaction.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Misuse.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
constexpr float RiseShare = 0.12f;  // part of the duration spent reaching the full bend
}

void HitReaction::Hit(Transform& bone, const Vector3& force, const Vector3& point) {
    if (!IsActiveAndEnabled()) return;
    if (!bone.IsChildOf(GetTransform())) {
        ReportMisuse({"HitReaction", Name()}, "pass one of its bones", "bone '{}' is not part of this figure",
                     bone.Name());
        return;
    }
    float degrees = std::min(glm::length(force) * degreesPerForce, maxDegrees);
    Transform* at = &bone;
    for (int level = 0; at && level <= reach && degrees > 0.01f; ++level) {
        Add(*at, force, point, degrees);
        if (at == &GetTransform()) break;
        at = at->Parent();
        degrees *= falloff;
    }
}

void HitReaction::Add(Transform& bone, const Vector3& force, const Vector3& point, float degrees) {
    // The bone turns the way the blow pushes it about its own pivot.
    Vector3 torque = glm::cross(point - bone.Position(), force);
    // A blow aimed straight through the pivot has no lever arm, and a vertical one also fails this
    // second try. Normalizing a zero vector would give NaN, hence the fixed axis at the end.
    if (glm::dot(torque, torque) < 1e-10f) torque = glm::cross(math::Up, force);
    if (glm::dot(torque, torque) < 1e-10f) torque = math::Right;
    const Transform* parent = bone.Parent();
    const Vector3 worldAxis = glm::normalize(torque);
    const Vector3 axis = parent ? glm::inverse(parent->Rotation()) * worldAxis : worldAxis;
    // A full pool gives way to the oldest flinch.
    Flinch* slot = &flinches[0];
    for (Flinch& f : flinches) {
        if (!f.live) {
            slot = &f;
            break;
        }
        if (f.age > slot->age) slot = &f;
    }
    *slot = Flinch{&bone, axis, degrees, 0.0f, true};
}

bool HitReaction::IsSettled() const {
    return std::none_of(flinches.begin(), flinches.end(), [](const Flinch& f) { return f.live; });
}

float HitReaction::Envelope(float age) const {
    const float u = duration > 0.0f ? age / duration : 1.0f;
    if (u >= 1.0f) return 0.0f;
    if (u < RiseShare) return std::sin(0.5f * math::Pi * u / RiseShare);
    const float v = (u - RiseShare) / (1.0f - RiseShare);
    // Falls from 1 to 0 with no slope at either end; halfway, v = 0.5 gives 0.25 * 2 = 0.5.
    return (1.0f - v) * (1.0f - v) * (1.0f + 2.0f * v);
}

void HitReaction::RestorePose() {
    for (detail::BoneBend& bend : bends) bend.Restore();
}

detail::BoneBend& HitReaction::BendFor(Transform& bone) {
    detail::BoneBend* free = nullptr;
    for (detail::BoneBend& bend : bends) {
        if (bend.active && bend.bone.Get() == &bone) return bend;
        if (!bend.active && !free) free = &bend;
    }
    // There are as many bends as flinches, so a free one always exists.
    return *free;
}

void HitReaction::ModifyPose(float deltaSeconds) {
    for (Flinch& f : flinches) {
        if (!f.live) continue;
        f.age += deltaSeconds;
        Transform* bone = f.bone.Get();
        if (!bone || f.age >= duration) {
            f.live = false;
            continue;
        }
        const Quaternion turn = math::AngleAxis(f.degrees * Envelope(f.age), f.axis);
        // Starts from the current local rotation, so several flinches on one bone compound while
        // its shared bend keeps the first base.
        BendFor(*bone).Apply(*bone, glm::normalize(turn * bone->LocalRotation()));
    }
}

void HitReaction::OnDisable() {
    for (Flinch& f : flinches) f.live = false;
    PoseModifier::OnDisable();
}

}  // namespace engine
