#include "game/Kelmor_Game/Gameplay/Arrowman.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/render/Colors.h"
#include "game/Kelmor_Game/BastionMans.h"
#include "game/Kelmor_Game/Gameplay/Arrow.h"
#include "game/Kelmor_Game/Gameplay/ArrowmanData.h"
#include "game/Kelmor_Game/Gameplay/ArrowsPool.h"
#include "game/Kelmor_Game/Gameplay/BulletSelector.h"
#include "game/Kelmor_Game/Gameplay/ManAnimation.h"
#include "game/Template/Managers/GameManager.h"

namespace Kelmor_Game::Gameplay {

namespace {
const engine::Color deadGrey{0.45f, 0.45f, 0.45f, 1.0f};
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
    if (!manAnimations) manAnimations = self.GetComponentInChildren<ManAnimation>();
    if (engine::Animator* controller = animator.Get()) controller->SetInteger("WeaponID", animations);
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
                                                      engine::Vector3(0.0f, 2.0f, 0.0f));
    if (target) arrow->targetZ = target->Position().z;
    arrow->Init({force.x + 0.2f, force.y}, this, isEnemy);
    return arrow;
}

void Arrowman::SetAimOff() {
    if (ManAnimation* pose = manAnimations.Get()) pose->SetAim(false);
}

void Arrowman::DamageAnim() {
    if (engine::Animator* controller = animator.Get()) controller->Play("Hit", 0);
}

void Arrowman::ChangeColor() {
    engine::MaterialPropertyBlock block;
    block.SetColor("_Color", deadGrey);
    for (const auto& handle : renderers) {
        if (engine::MeshRenderer* renderer = handle.Get()) renderer->SetPropertyBlock(block);
    }
}

void Arrowman::Death() {
    const auto& gameData = Template::Managers::GameManager::GameData;
    const engine::Vector3 push = gameData ? gameData->enventDeathForce : engine::Vector3(30.0f, -30.0f, 0.0f);
    Death({push.x, push.y});
}

void Arrowman::Death(engine::Vector2 deathForce) {
    if (death) return;
    if (ArrowmanData* record = data.Get()) record->TakeDamage(100);
    if (engine::Animator* controller = animator.Get()) controller->SetEnabled(false);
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
