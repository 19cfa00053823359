#include "game/Kelmor_Game/Gameplay/Arrowman.h"

#include <algorithm>
#include <array>
#include "engine/anim/Animator.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Colors.h"
#include "engine/routine/Routines.h"
#include "game/Kelmor_Game/BastionMans.h"
#include "game/Kelmor_Game/Gameplay/Arrow.h"
#include "game/Kelmor_Game/Gameplay/ArrowmanData.h"
#include "game/Kelmor_Game/Gameplay/ArrowsPool.h"
#include "game/Kelmor_Game/Gameplay/BulletSelector.h"
#include "game/Kelmor_Game/Gameplay/GreyFade.h"
#include "game/Kelmor_Game/Gameplay/ManAnimation.h"
#include "game/Kelmor_Game/MassiveObject.h"
#include "game/Template/Managers/GameManager.h"

namespace Kelmor_Game::Gameplay {

namespace {
// At 5 per second the weight climbs from 0 to 1 in about 0.2 s. The handle is resolved again after
// each frame, since the animator can vanish while the routine is suspended.
engine::Routine FadeIn(engine::Handle<engine::Animator> animator, int layer) {
    for (float weight = 0.0f; weight < 1.0f;) {
        engine::Animator* controller = animator.Get();
        if (!controller) co_return;
        weight = std::min(1.0f, weight + 5.0f * engine::Time::DeltaTime());
        controller->SetLayerWeight(layer, weight);
        co_await engine::NextFrame{};
    }
}

// Waits, then lowers the weight from 1 to 0 at 2 per second, so Fall's delay of 1.5 s ends the
// landing pose after about 2 s. The fade starts at 1 whatever weight the layer had before.
engine::Routine FadeOutLater(engine::Handle<engine::Animator> animator, int layer, float delay) {
    co_await engine::WaitForSeconds(delay);
    for (float weight = 1.0f; weight > 0.0f;) {
        engine::Animator* controller = animator.Get();
        if (!controller) co_return;
        weight = std::max(0.0f, weight - 2.0f * engine::Time::DeltaTime());
        controller->SetLayerWeight(layer, weight);
        co_await engine::NextFrame{};
    }
}
}  // namespace

void Arrowman::Init() {
    if (inited) return;
    engine::GameObject& self = GetGameObject();
    mans = self.GetComponentInParent<BastionMans>();
    bullets = self.GetComponentInParent<BulletSelector>();
    if (!data) data = self.GetComponent<ArrowmanData>();
    if (bones.empty()) {
        std::vector<engine::Rigidbody*> found;
        self.GetComponentsInChildren(found, true);
        for (engine::Rigidbody* body : found) bones.emplace_back(body);
    }
    if (poseModifiers.empty()) {
        std::vector<engine::PoseModifier*> found;
        self.GetComponentsInChildren(found, true);
        for (engine::PoseModifier* modifier : found) poseModifiers.emplace_back(modifier);
    }
    if (!manAnimations) manAnimations = self.GetComponentInChildren<ManAnimation>();
    if (engine::Animator* controller = animator.Get())
        controller->SetInteger("WeaponID", static_cast<int>(animations));
    OnInit.Run();
    inited = true;
}

BastionMans* Arrowman::GetMans() const {
    return mans.Get();
}

int Arrowman::SelectedBullet() const {
    const BulletSelector* selector = bullets.Get();
    return selector ? selector->GetBullet() : 0;
}

Arrow* Arrowman::ThrowArrow(engine::Vector2 force, const engine::Transform* target, bool isEnemy) {
    ArrowsPool* pool = ArrowsPool::Instance();
    const ArrowmanData* record = data.Get();
    if (!pool || !record) return nullptr;
    Arrow* arrow = pool->GetArrow(SelectedBullet(), record->standardWeapon);
    if (!arrow) return nullptr;
    const BastionMans* crew = mans.Get();
    if (crew) arrow->GetGameObject().SetLayer(crew->arrowLayer);
    arrow->GetGameObject().GetTransform().SetPosition(GetGameObject().GetTransform().Position() +
                                                      LaunchHeight);
    if (target) arrow->targetZ = target->Position().z;
    arrow->Init(force + ThrowBoost, this, isEnemy);
    // Pooled projectiles face +x; an enemy's would start with its tip in its thrower's head.
    arrow->UpdateAnimation(false);
    return arrow;
}

void Arrowman::SetAimOff() {
    if (ManAnimation* pose = manAnimations.Get()) pose->SetAim(false);
}

void Arrowman::DamageAnim() {
    if (engine::Animator* controller = animator.Get()) ManAnimation::PlayHit(*controller);
}

void Arrowman::ChangeColor() {
    // One death can arrive here twice, from TakeDamage and again from Death; the flag keeps a
    // second fade from starting.
    if (colorChanged) return;
    colorChanged = true;
    engine::Routines::Start(*this, GreyFade(renderers));
}

ArrowmanData* Arrowman::GetData() const {
    return data.Get();
}

void Arrowman::AutoInit() {
    if (autoInit) Init();
}

// Sweeps a sphere down over a distance equal to its radius. Hits without a rigidbody are passed
// over, so plain static ground sets no floor and LateUpdate then leaves the archer alone. If
// several foreign bodies are hit, the last one in the array wins.
void Arrowman::GetFloor() {
    std::array<engine::RaycastHit, FloorHits> hits{};
    const engine::Ray down{GetGameObject().GetTransform().Position(), {0.0f, -1.0f, 0.0f}};
    const int count = engine::Physics::SphereCastNonAlloc(down, floorRadius, hits, floorRadius,
                                                          engine::LayerMask::Everything(),
                                                          engine::QueryTriggerInteraction::Ignore);
    for (int i = 0; i < count; ++i) {
        engine::Rigidbody* body = hits[static_cast<size_t>(i)].rigidbody;
        if (!body) continue;
        const bool ownBone =
            std::any_of(bones.begin(), bones.end(), [body](const auto& bone) { return bone.Get() == body; });
        if (!ownBone) floor = body;
    }
}

// A kinematic floor holds the archer up. Once that body is handed over to physics, the archer dies
// with a slight downward push, and disabling the component ends the check.
void Arrowman::LateUpdate() {
    const engine::Rigidbody* ground = floor.Get();
    if (!ground || ground->IsKinematic()) return;
    Death({0.0f, -1.0f});
    SetEnabled(false);
}

void Arrowman::OnTriggerEnter(engine::Collider& other) {
    const BastionMans* crew = mans.Get();
    if (!inited || !crew || !crew->IsEnemyCrew()) return;
    const engine::Rigidbody* body = other.AttachedRigidbody();
    if (!body || !body->GetComponent<MassiveObject>() || body->Velocity().y == 0.0f) return;
    Death({0.0f, -1.0f});
}

void Arrowman::Fall() {
    PlayAnim(2, "Land");
    engine::Routines::Start(*this, FadeOutLater(animator, 2, 1.5f));
}

void Arrowman::StartTransition(int layer) {
    // A landing's waiting FadeOutLater is cancelled here too; on layer 2 it would otherwise pull
    // the weight down against the new fade.
    engine::Routines::StopAll(*this);
    engine::Routines::Start(*this, FadeIn(animator, layer));
}

void Arrowman::PlayAnim(int layer, std::string_view name) {
    if (engine::Animator* controller = animator.Get()) controller->Play(name, layer);
}

void Arrowman::Death() {
    const auto& gameData = Template::Managers::GameManager::GameData();
    const engine::Vector3 push = gameData ? gameData->enventDeathForce : engine::Vector3(30.0f, -30.0f, 0.0f);
    Death({push.x, push.y});
}

void Arrowman::Death(engine::Vector2 deathForce) {
    if (death) return;
    if (ArrowmanData* record = data.Get()) record->TakeDamage(100);
    if (engine::Animator* controller = animator.Get()) controller->SetEnabled(false);
    // A shield gliding to its place would keep pulling against the falling body.
    if (ManAnimation* pose = manAnimations.Get()) pose->StopShield();
    for (const auto& modifier : poseModifiers) {
        if (modifier) modifier->SetEnabled(false);
    }
    if (engine::figures::Ragdoll* ragdoll = ragdollBody.Get()) ragdoll->SetLimp(true);
    const int ownLayer = GetGameObject().Layer();
    for (const auto& handle : bones) {
        engine::Rigidbody* bone = handle.Get();
        if (!bone) continue;
        bone->GetGameObject().SetLayer(ownLayer);
        bone->SetIsKinematic(false);
        const float a = engine::Random::Range(0.0f, 1.0f) + 0.8f;
        bone->AddForce({deathForce.x * a * 3.0f, deathForce.y * a * 3.0f, 0.0f}, engine::ForceMode::Impulse);
        bone->AddTorque(engine::Random::InsideUnitSphere() * 5.0f, engine::ForceMode::Impulse);
    }
    if (engine::GameObject* effect = particles.Get()) effect->SetActive(true);
    ChangeColor();
    death = true;
    if (BastionMans* crew = mans.Get()) crew->RemoveMan(*this);
}

}  // namespace Kelmor_Game::Gameplay
