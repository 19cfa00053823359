#include "game/Kelmor_Game/Gameplay/Axe.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Kelmor_Game::Gameplay {

namespace {
constexpr float TumbleSeconds = 2.0f;
constexpr float ShrinkSeconds = 0.5f;
}  // namespace

void Axe::Init(engine::Vector2 force, Arrowman* arrowSender, bool isEnemy) {
    Arrow::Init(force, arrowSender, isEnemy);
    GetGameObject().GetTransform().Rotate({0.0f, 0.0f, static_cast<float>(engine::Random::Range(0, 360))});
    // Spinning from a point above the thrower's head, the blade would strike its own crew.
    launchPoint = GetGameObject().GetTransform().Position();
    armed = false;
    SetCollidersEnabled(false);
}

void Axe::UpdateObject() {
    Arrow::UpdateObject();
    // Once armed, the distance is no longer measured, so an axe that bounces back toward its
    // launch point keeps its colliders.
    if (armed || !actived || !IsActiveAndEnabled()) return;
    if (glm::distance(GetGameObject().GetTransform().Position(), launchPoint) < armDistance) return;
    armed = true;
    SetCollidersEnabled(true);
}

void Axe::SetCollidersEnabled(bool enabled) {
    if (engine::Collider* hit = collider.Get()) hit->SetEnabled(enabled);
    if (engine::Collider* solid = solidCollider.Get()) solid->SetEnabled(enabled);
}

void Axe::Reuse() {
    // The kill must come first: a shrink left running would go on scaling the reused axe.
    engine::Tweens::Kill(GetGameObject());
    hitByCollider = false;
    if (engine::Collider* solid = solidCollider.Get()) solid->SetEnabled(true);
    Arrow::Reuse();
}

void Axe::UpdateAnimation(bool /*rotateForward*/) {
    GetGameObject().GetTransform().Rotate({0.0f, 0.0f, -rotateSpeed * engine::Time::DeltaTime()});
}

void Axe::ForEnemyChanges() {
    if (engine::MeshRenderer* model = renderer.Get()) model->SetSharedMaterial(enemyMat);
    GetGameObject().GetTransform().Rotate({0.0f, 180.0f, 0.0f}, engine::Space::World);
}

void Axe::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.collider) return;
    // Set before OnTouch, so that if the touch leads to ArrowDisableOff, the tumbling branch is
    // taken.
    hitByCollider = true;
    OnTouch(*collision.collider);
}

void Axe::ArrowDisableOff() {
    if (engine::Collider* hit = collider.Get()) hit->SetEnabled(false);
    SetEnabled(false);
    if (hitByCollider) {
        ParentUnpack();
        if (engine::Collider* solid = solidCollider.Get()) solid->SetEnabled(false);
        engine::GameObject& object = GetGameObject();
        engine::Handle<engine::GameObject> handle(&object);
        engine::Handle<engine::Rigidbody> body = rb;
        engine::TransformTweens::Scale(object.GetTransform(), object.GetTransform().LocalScale() * 0.01f,
                                       ShrinkSeconds)
            .SetDelay(TumbleSeconds)
            .SetLink(object)
            .OnComplete([handle, body] {
                if (engine::GameObject* axe = handle.Get()) axe->SetActive(false);
                if (engine::Rigidbody* physical = body.Get()) physical->SetEnabled(false);
            });
    } else {
        if (engine::Collider* solid = solidCollider.Get()) solid->SetEnabled(false);
        if (engine::Rigidbody* body = rb.Get()) body->SetEnabled(false);
    }
    actived = false;
}

}  // namespace Kelmor_Game::Gameplay
