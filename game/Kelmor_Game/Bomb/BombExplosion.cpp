#include "game/Kelmor_Game/Bomb/BombExplosion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/Kelmor_Game/BastionMans.h"
#include "game/Kelmor_Game/Bomb/DeadAnimal.h"
#include "game/Kelmor_Game/Destroyable.h"
#include "game/Kelmor_Game/Gameplay/Arrow.h"
#include "game/Kelmor_Game/Gameplay/Arrowman.h"
#include "game/Kelmor_Game/Gameplay/ArrowmanData.h"
#include "game/Kelmor_Game/Gameplay/Bastion.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"

namespace Kelmor_Game::Bomb {

using Gameplay::Arrowman;
using Template::Managers::GameManager;

namespace {

/// Archers one blast can kill at once; room for them is taken when the charge wakes.
constexpr size_t MostDoomed = 64;

}  // namespace

void BombExplosion::Awake() {
    // Intact structure pieces stand on "TowerParts"; loosened ones move to "Enemie".
    explosionLayerMask = engine::LayerMask::GetMask("Default", "AllArrows", "Enemie", "TowerParts");
    doomed.reserve(MostDoomed);
}

float BombExplosion::Damage(const ExplosionData& data, float distance) {
    if (data.damageRadius <= 0.0f) return 0.0f;
    const float inside = std::clamp(distance - data.damageRadius, -data.damageRadius, 0.0f);
    return data.maxDamage * std::abs(inside) / data.damageRadius;
}

BastionMans* BombExplosion::TargetCrew() const {
    Template::Managers::LevelManager* level = GameManager::CurrentLevel();
    Gameplay::Bastion* enemy = level ? level->Enemy() : nullptr;
    BastionMans* enemyCrew = enemy ? enemy->GetMans() : nullptr;
    const Gameplay::Arrow* carrier = arrow.Get();
    if (!carrier || damageOnlyEnemy) return enemyCrew;
    return carrier->GetMans();
}

void BombExplosion::Explosion() {
    const engine::Vector3 at = GetGameObject().GetTransform().Position();
    PlayEffects(at);
    BastionMans* crew = TargetCrew();
    if (!crew) return;
    const bool enemy = crew->IsEnemyCrew();
    const ExplosionData& data = enemy ? enemyOptions : playerOptions;
    MansExplosion(*crew, data);
    if (enemy) BuildingsExplosion(*crew, data);
}

void BombExplosion::MansExplosion(BastionMans& mans, const ExplosionData& data) {
    const engine::Vector3 p = GetGameObject().GetTransform().Position();
    const auto& gameData = GameManager::GameData();
    const engine::Vector3 force =
        gameData ? gameData->enventDeathForce : engine::Vector3(30.0f, -30.0f, 0.0f);
    const engine::Vector2 push =
        mans.IsEnemyCrew() ? engine::Vector2(force.x, force.y) : -engine::Vector2(force.x, force.y);
    doomed.clear();
    for (const auto& handle : mans.arrowmans()) {
        Arrowman* man = handle.Get();
        Gameplay::ArrowmanData* record = man ? man->data.Get() : nullptr;
        if (!record) continue;
        const float damage = Damage(data, glm::distance(man->GetGameObject().GetTransform().Position(), p));
        if (damage != 0.0f && !record->godMode && static_cast<float>(record->Health()) - damage <= 0.0f)
            doomed.emplace_back(man);
    }
    for (const auto& handle : doomed) {
        if (Arrowman* man = handle.Get()) man->Death(push);
    }
    doomed.clear();
}

void BombExplosion::BuildingsExplosion(BastionMans& /*mans*/, const ExplosionData& exdata) {
    const engine::Vector3 p = GetGameObject().GetTransform().Position();
    const engine::Ray down{p, engine::Vector3(0.0f, -1.0f, 0.0f)};
    const int count = engine::Physics::SphereCastNonAlloc(down, exdata.destructionRadius, hits,
                                                          exdata.destructionRadius, explosionLayerMask);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* node = hits[static_cast<size_t>(i)].gameObject;
        if (!node) continue;
        if (DeadAnimal* carcass = node->GetComponentInParent<DeadAnimal>()) {
            carcass->ActiveRagdoll();
            continue;
        }
        engine::Transform* parent = node->GetTransform().Parent();
        if (!parent) {
            if (auto* body = node->GetComponent<engine::Rigidbody>())
                body->AddExplosionForce(LooseForce, p, LooseForceRadius);
            continue;
        }
        if (Destroyable* structure = node->GetComponentInParent<Destroyable>())
            structure->Demolish(p, layersDamage);
    }
}

void BombExplosion::PlayEffects(engine::Vector3 at) {
    for (const auto& handle : effects) {
        engine::ParticleSystem* effect = handle.Get();
        if (!effect) continue;
        effect->GetGameObject().SetActive(true);
        effect->GetGameObject().GetTransform().SetPosition(at);
        effect->Play();
    }
    if (CameraShake* camera = CameraShake::Instance()) camera->Shake(shake);
}

}  // namespace Kelmor_Game::Bomb
