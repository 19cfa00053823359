#include "game/Kelmor_Game/Baloon.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/Kelmor_Game/Bomb/BombExplosion.h"
#include "game/Kelmor_Game/Gameplay/Arrow.h"
#include "game/Kelmor_Game/Gameplay/Arrowman.h"
#include "game/Kelmor_Game/Keys/BaloonKey.h"
#include "game/Kelmor_Game/Keys/KeyGenerator.h"
#include "game/Template/Managers/CameraFollow.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"

namespace Kelmor_Game {

using Template::Managers::GameManager;

namespace {

constexpr float Gone = 0.001f;
constexpr float StuckShrinkSeconds = 0.1f;
constexpr float ShrinkSeconds = 0.5f;
constexpr float FullDeflation = 100.0f;

}  // namespace

void Baloon::Awake() {
    SubscribeUpdateObject();
    stuck.reserve(MostStuck);
    parts.reserve(MostStuck + MostParts);
}

void Baloon::Start() {
    if (Template::Managers::LevelManager* level = GameManager::CurrentLevel()) level->haveBaloon = true;
}

void Baloon::Init() {
    if (inited) return;
    KeyCollider(false);
    OnInit.Run();
    inited = true;
    // The drift ends: from now on it only rises and sinks.
    engine::Tweens::Kill(GetTransform());
    // The archer rides the sinking basket down and dies where it lands, not as his floor moves.
    if (Gameplay::Arrowman* archer = man.Get()) archer->floor = nullptr;
    if (engine::Rigidbody* rigidbody = body.Get()) {
        rigidbody->SetIsKinematic(false);
        rigidbody->SetVelocity(rigidbody->Velocity() + engine::Vector3(0.0f, RiseSpeed, 0.0f));
    }
}

void Baloon::KeyCollider(bool state) {
    const Keys::KeyGenerator* generator = Keys::KeyGenerator::Instance();
    const engine::GameObject* key = generator ? generator->Key() : nullptr;
    Keys::BaloonKey* balloonKey = key ? key->GetComponent<Keys::BaloonKey>() : nullptr;
    if (!balloonKey || (state && balloonKey->executed)) return;
    if (engine::Collider* trigger = balloonKey->collider.Get()) trigger->SetEnabled(state);
}

void Baloon::UpdateObject() {
    if (!inited || blend > 1.0f) return;
    blend += engine::Time::DeltaTime();
    if (engine::MeshRenderer* envelope = baloon.Get())
        envelope->SetBlendShapeWeight(0, std::min(blend, 1.0f) * FullDeflation);
}

bool Baloon::Lands(const engine::Collider& other) const {
    if (other.IsTrigger()) return false;
    const engine::GameObject& object = other.GetGameObject();
    if (object.GetComponentInParent<Gameplay::Arrow>()) return false;
    return !object.GetTransform().IsChildOf(GetTransform());
}

void Baloon::OnCollisionEnter(const engine::Collision& collision) {
    if (!inited || isDestroyed || !collision.collider || !Lands(*collision.collider)) return;
    Land(collision.collider->GetGameObject());
}

void Baloon::Land(const engine::GameObject& hit) {
    isDestroyed = true;
    spdlog::info("{} landed on {}", Name(), hit.GetTransform().Root().GetGameObject().Name());
    ShrinkStuck();
    // The archer leaves the shrinking basket, so he falls at full size where the blast throws him.
    Gameplay::Arrowman* archer = man.Get();
    if (archer) archer->GetTransform().SetParent(GetTransform().Parent());
    Settle();
    if (engine::GameObject* effect = particles.Get()) {
        effect->GetTransform().SetParent(nullptr);
        effect->SetActive(true);
    }
    if (Bomb::BombExplosion* charge = explosion.Get()) charge->Explosion();
    engine::TransformTweens::Scale(GetTransform(), Gone, ShrinkSeconds).SetLink(GetGameObject());
    if (archer) archer->Death();
    if (Template::CameraFollow* camera = Template::CameraFollow::Instance()) camera->WaitToEnableStart();
    // Timed by a tween rather than a routine of its own: the enemy's bastion outlives the
    // balloon, and the wait reserves nothing new in the middle of a battle.
    const engine::Handle<Baloon> self = this;
    engine::Tweens::DelayedCall(RemoveSeconds, [self] {
        if (Baloon* landed = self.Get()) landed->DestroyWait();
    });
    KeyCollider(true);
}

void Baloon::Settle() {
    // Down for good: out of the collisions, so shrinking it rebuilds no shapes.
    if (engine::Rigidbody* rigidbody = body.Get()) rigidbody->SetIsKinematic(true);
    parts.clear();
    GetGameObject().GetComponentsInChildren(parts);
    for (engine::Collider* part : parts) part->SetEnabled(false);
    parts.clear();
}

void Baloon::ShrinkStuck() {
    stuck.clear();
    GetGameObject().GetComponentsInChildren(stuck);
    for (Gameplay::Arrow* arrow : stuck) {
        // Pooled projectiles are switched off rather than destroyed, so the pools keep them.
        const engine::Handle<engine::GameObject> object = &arrow->GetGameObject();
        engine::TransformTweens::Scale(arrow->GetTransform(), Gone, StuckShrinkSeconds)
            .SetLink(arrow->GetGameObject())
            .OnComplete([object] {
                if (engine::GameObject* shrunk = object.Get()) shrunk->SetActive(false);
            });
    }
    stuck.clear();
}

void Baloon::DestroyWait() {
    OnDestr.Run();
    // Switched off rather than destroyed: its pooled pieces stay with the level.
    GetGameObject().SetActive(false);
}

}  // namespace Kelmor_Game
