/*
 * Eases an object's rotation towards a point with x and z fixed in OnEnable and y read from the
 * target each update.
 */
#include "game/Kelmor_Game/SmoothLookAt.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace Kelmor_Game {

void SmoothLookAt::OnEnable() {
    if (const engine::Transform* looked = target.Get()) pos = looked->Position();
}

void SmoothLookAt::StartObject() {
    SubscribeUpdateObject();
}

void SmoothLookAt::UpdateObject() {
    const engine::Transform* looked = target.Get();
    if (!looked || !IsActiveAndEnabled()) return;
    engine::Transform& transform = GetTransform();
    // A tween left on this transform would compete with the rotation set below.
    engine::Tweens::Kill(transform);
    const engine::Vector3 point{pos.x, looked->Position().y, pos.z};
    const engine::Vector3 direction = point - transform.Position();
    if (glm::length(direction) <= 0.0f) return;
    const engine::Quaternion goal = engine::math::LookRotation(direction, engine::math::Up);
    // With speed 1 and a 0.02 s frame this covers 2% of the remaining turn; the clamp stops a long
    // frame from overshooting.
    transform.SetRotation(engine::math::Slerp(transform.Rotation(), goal,
                                              engine::math::Clamp01(engine::Time::DeltaTime() * speed)));
}

}  // namespace Kelmor_Game
