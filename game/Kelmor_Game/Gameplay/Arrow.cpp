#include "game/Kelmor_Game/Gameplay/Arrow.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/Audio/VibrationsManager.h"
#include "game/Audio/audioManager.h"
#include "game/Kelmor_Game/ArrowsRemovePool.h"
#include "game/Kelmor_Game/Baloon.h"
#include "game/Kelmor_Game/BastionMans.h"
#include "game/Kelmor_Game/Gameplay/Arrowman.h"
#include "game/Kelmor_Game/Gameplay/ArrowmanData.h"
#include "game/Kelmor_Game/Gameplay/ArrowsPool.h"
#include "game/Kelmor_Game/Gameplay/Bastion.h"
#include "game/Kelmor_Game/Keys/BaloonKey.h"
#include "game/Kelmor_Game/Keys/KeyGenerator.h"
#include "game/Kelmor_Game/UI/UIKeyCounter.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"

namespace Kelmor_Game::Gameplay {

using Template::Managers::GameManager;
using Template::Managers::LevelManager;
using Template::Scriptable::Prefs;

namespace {
constexpr int WaterLayer = 4;
constexpr float BalloonShrink = 0.001f;
constexpr float BalloonShrinkSeconds = 0.5f;

float SignOf(float value) {
    // Zero counts as positive, so the result is never 0.
    return value < 0.0f ? -1.0f : 1.0f;
}

void AddToCounter(Prefs key) {
    GameManager::Store().AddToPref(key, 1);
}
}  // namespace

void Arrow::Awake() {
    SubscribeUpdateObject();
}

// Has to run before Init swaps in the enemy material, or Reuse would restore the swapped one as
// the arrow's own.
void Arrow::KeepAsSpawned() {
    spawnLayer = GetGameObject().Layer();
    spawnScale = GetGameObject().GetTransform().LocalScale();
    if (const engine::MeshRenderer* model = renderer.Get()) {
        modelRotation = model->GetGameObject().GetTransform().LocalRotation();
        ownMaterial = model->SharedMaterial();
    }
}

void Arrow::Reuse() {
    engine::Transform& node = GetGameObject().GetTransform();
    node.SetLocalScale(spawnScale);
    node.SetLocalRotation(engine::math::Identity());
    GetGameObject().SetLayer(spawnLayer);
    if (engine::MeshRenderer* model = renderer.Get()) {
        model->GetGameObject().GetTransform().SetLocalRotation(modelRotation);
        if (ownMaterial) model->SetSharedMaterial(ownMaterial);
    }
    // Undoes ArrowDisableOff, which left the body and collider switched off. Clearing both
    // velocities keeps the last flight's motion out of the next launch.
    if (engine::Rigidbody* body = rb.Get()) {
        body->SetVelocity(engine::Vector3(0.0f));
        body->SetAngularVelocity(engine::Vector3(0.0f));
        body->SetEnabled(true);
    }
    if (engine::Collider* hit = collider.Get()) hit->SetEnabled(true);
    if (engine::TrailRenderer* trailRenderer = trail.Get()) {
        trailRenderer->Clear();
        trailRenderer->emitting = true;
    }
    // Listeners belong to one flight; without this, those of the last one would hear the next one
    // end.
    OnEnd.Clear();
    actived = true;
    ended = false;
    SetEnabled(true);
    // Pooled projectiles stay off the per-frame event until they fly.
    resubscribe = true;
}

void Arrow::Init(engine::Vector2 force, Arrowman* arrowSender, bool isEnemy) {
    ParentUnpack();
    GetGameObject().SetActive(true);
    // A new arrow is already subscribed by Awake, so only a reused one subscribes here; otherwise
    // a new one would do so twice.
    if (resubscribe) {
        SubscribeUpdateObject();
        resubscribe = false;
    }
    if (engine::Rigidbody* body = rb.Get())
        body->AddForce({force.x, force.y, 0.0f}, engine::ForceMode::Impulse);
    sender = arrowSender;
    if (isEnemy) ForEnemyChanges();
}

void Arrow::ForEnemyChanges() {
    if (engine::MeshRenderer* model = renderer.Get()) model->SetSharedMaterial(enemyMat);
}

void Arrow::UpdateObject() {
    if (!actived || !IsActiveAndEnabled()) return;
    engine::Transform& node = GetGameObject().GetTransform();
    engine::Vector3 position = node.Position();
    // Closes a share of the remaining gap: with sideSpeed 5 and a frame of 0.02 s, a tenth of it.
    // The clamp stops a long frame from overshooting targetZ.
    position.z += (targetZ - position.z) * std::clamp(sideSpeed * engine::Time::DeltaTime(), 0.0f, 1.0f);
    node.SetPosition(position);
    UpdateAnimation(true);
    if (position.y < FloorOfWorld) {
        actived = false;
        // Raised before the arrow goes back to the pool, since Reuse clears the listeners.
        RaiseEnd();
        LeaveTheWorld();
    }
}

void Arrow::LeaveTheWorld() {
    ArrowsPool* pool = ArrowsPool::Instance();
    if (!pool) {
        engine::Destroy(GetGameObject());
        return;
    }
    // Unsubscribed first, so a pooled arrow gets no frame updates; Reuse arranges for Init to
    // subscribe it again.
    UnsubscribeUpdateObject();
    pool->GiveBack(*this);
}

void Arrow::UpdateAnimation(bool rotateForward) {
    const engine::Rigidbody* body = rb.Get();
    if (!body) return;
    const engine::Vector3 v = body->Velocity();
    // Heading in degrees, 0 along +x: a velocity of (1, 0) gives 90 - 90 = 0, straight up gives
    // 180 - 90 = 90 and straight down 0 - 90 = -90.
    const float angle = glm::degrees(std::atan2(v.x, -v.y)) - 90.0f;
    GetGameObject().GetTransform().SetEulerAngles({0.0f, 0.0f, angle});
    // Scaling by the frame time makes this one turn per second at any frame rate.
    if (rotateForward) {
        if (engine::MeshRenderer* model = renderer.Get())
            model->GetGameObject().GetTransform().Rotate({0.0f, 0.0f, 360.0f * engine::Time::DeltaTime()});
    }
}

void Arrow::OnTriggerEnter(engine::Collider& other) {
    OnTouch(other);
}

void Arrow::OnTouch(engine::Collider& other) {
    if (!actived) return;
    if (other.IsTrigger()) {
        OnWaterTouch(other);
        return;
    }
    if (OnKeyTouch(other) || PassesOwnBalloon(other)) return;
    CreateHolder(other);
    ManHit(other);
    if (engine::TrailRenderer* trailRenderer = trail.Get()) trailRenderer->emitting = false;
    DisableArrow();
}

void Arrow::OnWaterTouch(engine::Collider& other) {
    const LevelManager* level = GameManager::CurrentLevel();
    engine::GameObject* splash = water.Get();
    if (!level || !level->water || !splash || other.GetGameObject().Layer() != WaterLayer) return;
    engine::Transform& effect = splash->GetTransform();
    const engine::Vector3 own = GetGameObject().GetTransform().Position();
    effect.SetParent(nullptr);
    effect.SetPositionAndRotation({own.x, other.GetGameObject().GetTransform().Position().y, own.z},
                                  engine::math::Identity());
    splash->SetActive(true);
    water = nullptr;
}

bool Arrow::OnKeyTouch(engine::Collider& other) {
    const UI::UIKeyCounter* counter = UI::UIKeyCounter::Instance();
    const Keys::KeyGenerator* generator = Keys::KeyGenerator::Instance();
    if (!counter || counter->isKeyAdded || !generator || !generator->Key()) return false;
    Keys::BaloonKey* key = other.GetGameObject().GetComponentInParent<Keys::BaloonKey>();
    if (!key) return false;
    if (SenderIsPlayers())
        key->Execute();
    else
        ParentUnpack();
    return true;
}

bool Arrow::PassesOwnBalloon(const engine::Collider& other) const {
    // The enemy's arrows fly out of its own balloons' baskets.
    return !SenderIsPlayers() && other.GetGameObject().GetComponentInParent<Baloon>();
}

void Arrow::CreateHolder(engine::Collider& other) {
    engine::Transform& holder = ArrowsRemovePool::TakeHolder(other.GetGameObject().GetTransform());
    // The holder is moved to the arrow before the arrow is attached, so the two start at the same
    // point.
    holder.SetPosition(GetGameObject().GetTransform().Position());
    GetGameObject().GetTransform().SetParent(&holder);
}

void Arrow::ManHit(engine::Collider& other) {
    // The search goes up through the parents, so a collider on a body part finds its archer.
    ArrowmanData* archer = other.GetGameObject().GetComponentInParent<ArrowmanData>();
    if (!archer) {
        OnBalloonHit(other);
        return;
    }
    if (!archer->isDead) {
        Audio::VibrationsManager::PlayHaptic();
        if (engine::GameObject* effect = blood.Get()) effect->SetActive(true);
    }
    // Tells whether the archer hit belongs to the level's enemy bastion; in Init the same name
    // selects the arrow's material.
    bool isEnemy = false;
    if (const Arrowman* figure = archer->GetMan()) {
        const BastionMans* crew = figure->GetMans();
        LevelManager* level = GameManager::CurrentLevel();
        isEnemy = crew && level && crew->GetBastion() && crew->GetBastion() == level->Enemy();
    }
    // Runs before the damage, because OnHeadshot ignores an archer who is already dead and would
    // miss a killing shot.
    const int factor = OnHeadshot(other, *archer, isEnemy, 1);
    OnDamage(*archer, isEnemy, factor);
}

void Arrow::OnBalloonHit(engine::Collider& other) {
    const LevelManager* level = GameManager::CurrentLevel();
    if (!level || !level->haveBaloon) return;
    Baloon* balloon = other.GetGameObject().GetComponentInParent<Baloon>();
    if (!balloon) return;
    // A second arrow in a sinking balloon pops nothing more.
    if (!balloon->inited) AddToCounter(Prefs::BalloonsDead);
    balloon->Init();
    engine::TransformTweens::Scale(GetTransform(), BalloonShrink, BalloonShrinkSeconds)
        .SetLink(GetGameObject());
}

int Arrow::OnHeadshot(engine::Collider& other, ArrowmanData& archer, bool isEnemy, int factor) {
    // Only a living enemy's head doubles the damage: with damage 30 it takes 60, while a head on
    // the player's side takes 30.
    if (!other.GetGameObject().CompareTag("Head") || archer.isDead || !isEnemy) return factor;
    AddToCounter(Prefs::HeadShotsCount);
    if (engine::GameObject* effect = bloodHead.Get()) {
        effect->SetActive(true);
        Audio::audioManager::PlayFxAudioStatic(Audio::FxType::bloodSplash);
    }
    return 2;
}

void Arrow::OnDamage(ArrowmanData& archer, bool isEnemy, int factor) {
    // Only a head shot doubles the blow.
    if (!archer.TakeDamage(factor * damage, factor > 1)) return;
    const engine::Rigidbody* body = rb.Get();
    const float vx = body ? body->Velocity().x : 0.0f;
    if (Arrowman* figure = archer.GetMan()) figure->Death({10.0f * SignOf(vx), -10.0f});
    if (isEnemy) AfterEnemyDeath(archer);
}

void Arrow::AfterEnemyDeath(ArrowmanData& archer) {
    if (archer.isOnHorse) AddToCounter(Prefs::HorsesKilled);
}

void Arrow::DisableArrow() {
    ArrowDisableOff();
    ArrowEnding();
}

void Arrow::ArrowDisableOff() {
    // Reuse puts the spawn layer back.
    GetGameObject().SetLayer(SpentLayer);
    if (engine::Animation* player = animation.Get()) player->Play("ArrowGround");
    if (engine::Rigidbody* body = rb.Get()) {
        body->SetVelocity(engine::Vector3(0.0f));
        // Out of the physics world; kept switched off for the projectile's next flight.
        body->SetEnabled(false);
    }
    if (engine::Collider* hit = collider.Get()) hit->SetEnabled(false);
    SetEnabled(false);
}

bool Arrow::SenderIsPlayers() const {
    const Arrowman* man = sender.Get();
    const BastionMans* crew = man ? man->GetMans() : nullptr;
    const LevelManager* level = GameManager::CurrentLevel();
    // The null check matters: without it a crew with no bastion would equal a level with no player
    // bastion. A sender that is gone also yields false.
    return crew && level && crew->GetBastion() && crew->GetBastion() == level->Player();
}

void Arrow::ArrowEnding() {
    // Cleared before the listeners run, so the flight is already over when they are called.
    actived = false;
    if (CameraShake* shake = CameraShake::Instance())
        shake->Shake(SenderIsPlayers() ? enemyShake : playerShake);
    if (ArrowsRemovePool* spent = ArrowsRemovePool::Instance()) spent->AddArrow(*this);
    UnsubscribeUpdateObject();
    Audio::audioManager::PlayFxAudioStatic(Audio::FxType::arrowHit);
    RaiseEnd();
}

void Arrow::RaiseEnd() {
    if (ended) return;
    // Set before the call, so a listener that leads back here does not raise the event again.
    // Reuse resets it.
    ended = true;
    OnEnd.Run(this);
}

BastionMans* Arrow::GetMans() const {
    LevelManager* level = GameManager::CurrentLevel();
    if (!level) return nullptr;
    // Picks the side opposite the shooter, so this returns the crew being shot at, not the
    // sender's own.
    Bastion* target = SenderIsPlayers() ? level->Enemy() : level->Player();
    return target ? target->GetMans() : nullptr;
}

bool Arrow::CompareSender(const Arrowman& man) const {
    // Compares identity; once the sender is gone, no archer matches.
    return sender.Get() == &man;
}

void Arrow::ParentUnpack() {
    engine::Transform& node = GetGameObject().GetTransform();
    engine::Transform* holder = node.Parent();
    node.SetParent(nullptr);
    // A projectile that bounces off leaves its holder empty on the target.
    if (ArrowsRemovePool* spent = ArrowsRemovePool::Instance()) spent->GiveBackHolder(holder);
}

}  // namespace Kelmor_Game::Gameplay
