#include "game/Kelmor_Game/BastionMans.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/routine/Routines.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/Audio/audioManager.h"
#include "game/Kelmor_Game/Gameplay/Arrow.h"
#include "game/Kelmor_Game/Gameplay/Arrowman.h"
#include "game/Kelmor_Game/Gameplay/ArrowmanData.h"
#include "game/Kelmor_Game/Gameplay/Bastion.h"
#include "game/Kelmor_Game/Gameplay/BulletSelector.h"
#include "game/Kelmor_Game/Gameplay/Player_Bastion.h"
#include "game/Kelmor_Game/Gameplay/SelectedBullet.h"
#include "game/Kelmor_Game/Keys/BaloonKey.h"
#include "game/Kelmor_Game/Keys/KeyGenerator.h"
#include "game/Template/Managers/CameraFollow.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"

namespace Kelmor_Game {

using Gameplay::Arrow;
using Gameplay::Arrowman;
using Template::Managers::GameManager;
using Template::Managers::LevelManager;

namespace {
constexpr float CooldownPad = 0.025f;
constexpr int ConcentrateBelow = 5;

engine::Transform* NodeOf(const Arrowman* man) {
    return man ? &man->GetGameObject().GetTransform() : nullptr;
}

/// The level's key balloon while its key is still there to be shot free.
const engine::GameObject* KeyTarget() {
    const Keys::KeyGenerator* generator = Keys::KeyGenerator::Instance();
    const engine::GameObject* key = generator ? generator->Key() : nullptr;
    const Keys::BaloonKey* balloon = key ? key->GetComponent<Keys::BaloonKey>() : nullptr;
    return balloon && !balloon->executed && key->ActiveInHierarchy() ? key : nullptr;
}
}  // namespace

void BastionMans::StartObject() {
    currentBastion = GetGameObject().GetComponent<Gameplay::Bastion>();
}

Gameplay::Bastion* BastionMans::GetBastion() const {
    return currentBastion.Get();
}

// Without a current level or a bastion the answer is false, so the crew is then treated as the
// player's.
bool BastionMans::IsEnemyCrew() const {
    LevelManager* level = GameManager::CurrentLevel();
    const Gameplay::Bastion* bastion = currentBastion.Get();
    return level && bastion && bastion == level->Enemy();
}

void BastionMans::Init() {
    OnAwake.Run();
    // The bastion is looked up here too, in case Init runs before StartObject.
    if (!currentBastion) currentBastion = GetGameObject().GetComponent<Gameplay::Bastion>();
    std::vector<Arrowman*> found;
    GetGameObject().GetComponentsInChildren(found);
    Arrowmans.clear();
    const bool enemyCrew = IsEnemyCrew();
    for (Arrowman* man : found) {
        Arrowmans.emplace_back(man);
        man->AutoInit();
        man->GetFloor();
        if (enemyCrew) man->Init();
    }
    OnFindMans.Run();
}

Arrowman* BastionMans::ManAt(int i) const {
    if (i < 0 || i >= static_cast<int>(Arrowmans.size())) return nullptr;
    return Arrowmans[static_cast<size_t>(i)].Get();
}

void BastionMans::AllThrowArrowsStart(engine::Vector2 force, BastionMans& enemy) {
    Audio::audioManager::PlayFxAudioStatic(Audio::FxType::bowShot);
    throwedArrows.clear();
    candidates.clear();
    for (const auto& handle : enemy.Arrowmans) {
        if (engine::Transform* node = NodeOf(handle.Get())) candidates.emplace_back(node);
    }
    engine::Handle<engine::Transform> nearMan;
    Template::CameraFollow* camera = Template::CameraFollow::Instance();
    if (IsEnemyCrew()) {
        if (camera) camera->target = nullptr;
        const Arrowman* nearest = nullptr;
        for (const auto& handle : Arrowmans) {
            const Arrowman* man = handle.Get();
            if (man && (!nearest || NodeOf(man)->LocalPosition().x < NodeOf(nearest)->LocalPosition().x))
                nearest = man;
        }
        nearMan = NodeOf(nearest);
    } else if (const engine::GameObject* key = KeyTarget()) {
        // The key balloon is a target of the player's volleys only.
        candidates.emplace_back(&key->GetTransform());
    }
    arrow = nullptr;
    const BulletSelector* selector = GetGameObject().GetComponentInChildren<BulletSelector>();
    if (selector && selector->GetBullet() == SelectedBullet::BombID)
        GameManager::Store().AddToPref(Template::Scriptable::Prefs::BombUseCount, 1);
    const engine::Vector2 aimed = force + forceOffcet;
    for (int i = 0; i < static_cast<int>(Arrowmans.size()); ++i) {
        Arrowman* man = ManAt(i);
        if (!man) continue;
        const Scatter scatter = man->SelectedBullet() != 0
                                    ? Scatter{bombRandomOffcet, BombOverrideRandom, bombRandomX, bombRandomY}
                                    : Scatter{arrowRandomOffcet, overrideRandomArrow, randomX, randomY};
        engine::Routines::Start(*this, ThrowArrows(i, aimed, nearMan, scatter));
    }
    if (arrow && useCamera && camera) {
        if (IsEnemyCrew()) {
            camera->SetMode(Template::CameraFollow::CameraMode::EnemyArrow);
        } else {
            camera->SetMode(Template::CameraFollow::CameraMode::Arrow);
            if (Arrow* middle = throwedArrows[throwedArrows.size() / 2].Get())
                camera->target = &middle->GetGameObject().GetTransform();
        }
    }
}

float BastionMans::UntargetedDepth(const Arrowman& man, const Targets& targeted, bool missing,
                                   bool wild) const {
    const Targets* pool = !candidates.empty() ? &candidates : (!targeted.empty() ? &targeted : nullptr);
    const engine::Transform* pick = nullptr;
    if (pool) {
        pick = (*pool)[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool->size())))].Get();
    } else if (!Arrowmans.empty()) {
        pick = NodeOf(
            Arrowmans[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(Arrowmans.size())))]
                .Get());
    }
    if (!wild && missing && pick) return pick->Position().z + engine::Random::Range(-0.5f, 0.5f);
    const float z = man.GetGameObject().GetTransform().Position().z;
    return engine::Random::Range(-(z + 1.0f), z + 1.0f);
}

Arrow* BastionMans::Shoot(Arrowman& man, engine::Vector2 force, Targets& targeted, bool nearMan,
                          bool& overrideZ, const Scatter& scatter) {
    const int count = static_cast<int>(candidates.size());
    const int index = engine::Random::Range(nearMan ? -1 : 0, count);
    const bool playerCrew = !nearMan;
    const bool concentrate =
        engine::Random::Range(0.0f, 1.0f) > scatter.arrowRandomOffcet && targeted.size() >= 2 && playerCrew;
    const bool wild = engine::Random::Range(0.0f, 1.0f) > scatter.overrideRandomArrow;
    if (wild) overrideZ = true;
    if (wild || (!concentrate && (index == -1 || count == 0))) {
        const bool missing = engine::Random::Range(0.0f, 1.0f) >= missingRandomChange;
        engine::Vector2 jitter(0.0f);
        if (wild || missing)
            jitter = {engine::Random::Range(-scatter.randomX, scatter.randomX),
                      engine::Random::Range(-scatter.randomY, scatter.randomY)};
        Arrow* shot = man.ThrowArrow(force + jitter, nullptr, nearMan);
        if (shot) shot->targetZ = UntargetedDepth(man, targeted, missing, wild);
        return shot;
    }
    if (!concentrate || (count >= 1 && count < ConcentrateBelow)) {
        const size_t at = static_cast<size_t>(std::max(index, 0));
        engine::Handle<engine::Transform> target = candidates[at];
        Arrow* shot = man.ThrowArrow(force, target.Get(), nearMan);
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
        targeted.push_back(target);
        return shot;
    }
    const size_t pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(targeted.size())));
    const engine::Transform* target = targeted[pick].Get();
    if (!target) return nullptr;
    Arrow* shot = man.ThrowArrow(force, target, nearMan);
    // Fire is not concentrated on the key balloon alone.
    const engine::GameObject* key = KeyTarget();
    if (targeted.size() == 1 && key && target == &key->GetTransform()) targeted.clear();
    return shot;
}

engine::Routine BastionMans::ThrowArrows(int i, engine::Vector2 force,
                                         engine::Handle<engine::Transform> nearMan, Scatter scatter) {
    Targets targeted;
    Arrowman* man = ManAt(i);
    if (!man || !man->data) co_return;
    const int shots = std::max(1, man->data->GetArrows());
    bool overrideZ = false;
    if (auto* player = dynamic_cast<Gameplay::Player_Bastion*>(currentBastion.Get())) {
        if (player->GetForce() < player->minimalAimForce || -player->GetAngle() < player->minimumAngle) {
            force.x += static_cast<float>(engine::Random::Range(-1, 3));
            force.y += static_cast<float>(engine::Random::Range(-1, 3));
            overrideZ = true;
        }
    }
    const int bullet = man->SelectedBullet();
    const bool enemyShots = static_cast<bool>(nearMan);
    for (int j = 0; j < shots; ++j) {
        man = ManAt(i);
        if (!man) co_return;
        engine::Transform& holder = TakeShootHolder(man->GetGameObject().GetTransform().Position());
        Arrow* shot = Shoot(*man, force, targeted, enemyShots, overrideZ, scatter);
        if (!shot) continue;
        arrow = shot;
        shot->sideSpeed = arrowSpeedSide;
        throwedArrows.emplace_back(shot);
        if (overrideZ) shot->targetZ = engine::Random::Range(-maxSide, maxSide);
        shot->GetGameObject().GetTransform().SetParent(&holder);
        shot->OnEnd +=
            Template::Tweaks::Event<Arrow*>::Listener::Bind<&BastionMans::RemoveFromThrowed>(*this);
        OnThrowBullet.Run({shot, bullet});
        Template::CameraFollow* camera = Template::CameraFollow::Instance();
        if (camera && nearMan.Get() == &man->GetGameObject().GetTransform() && !camera->target)
            camera->target = &shot->GetGameObject().GetTransform();
        if (isAimShoot) {
            if (const engine::Transform* preview = currentBastion ? currentBastion->GetTrajectory() : nullptr)
                engine::TransformTweens::MoveX(holder, preview->Position().x, 0.1f);
        }
        const SelectedBullet* table = SelectedBullet::Instance();
        const float cooldown = table ? table->GetCooldown(bullet, man->data->standardWeapon) : 0.0f;
        co_await engine::WaitForSeconds(cooldown + CooldownPad);
    }
    if (Arrowman* archer = ManAt(i)) archer->SetAimOff();
}

engine::Transform& BastionMans::TakeShootHolder(const engine::Vector3& position) {
    engine::Transform* holder = nullptr;
    for (const auto& handle : shootHolders) {
        engine::Transform* kept = handle.Get();
        // A node that still has a child is carrying a shot in flight, and repositioning it would
        // drag that shot along.
        if (kept && kept->ChildCount() == 0) {
            holder = kept;
            // A shot that struck at once may leave its node still sliding towards the aim.
            engine::Tweens::Kill(*holder);
            break;
        }
    }
    if (!holder) {
        holder = &engine::GameObject::Create("ShootHolder").GetTransform();
        shootHolders.emplace_back(holder);
    }
    holder->SetPosition(position);
    return *holder;
}

// Passes the turn once per volley: after isNextTurn is set, further calls return at once. With
// three projectiles listed, the first two ends only shorten the list and the third calls NextTurn
// and sends the camera back to the player.
void BastionMans::RemoveFromThrowed(Arrow* ar) {
    if (isNextTurn) return;
    // Empty handles are erased as well, since a projectile destroyed without reporting its end
    // would otherwise hold up the turn.
    std::erase_if(throwedArrows,
                  [ar](const engine::Handle<Arrow>& handle) { return handle.Get() == ar || handle.Empty(); });
    if (!throwedArrows.empty()) return;
    if (LevelManager* level = GameManager::CurrentLevel()) level->NextTurn();
    if (Template::CameraFollow* camera = Template::CameraFollow::Instance()) {
        camera->SetMode(Template::CameraFollow::CameraMode::Player);
        camera->target = nullptr;
    }
    isNextTurn = true;
}

// The order matters: OnManDeath listeners still find the archer in Arrowmans, while CheckFinal
// runs on the crew without him.
void BastionMans::RemoveMan(Arrowman& man) {
    OnManDeath.Run();
    std::erase_if(Arrowmans, [&man](const engine::Handle<Arrowman>& handle) { return handle.Get() == &man; });
    if (Gameplay::Bastion* bastion = currentBastion.Get()) bastion->CheckFinal();
}

// Changes only the arrow chances; the bomb set keeps its own. A first value of 1 rules out repeat
// fire, and a second value of 1 rules out wild shots.
void BastionMans::SetRandom(float rndOffcet, float ovrRndArrow) {
    arrowRandomOffcet = rndOffcet;
    overrideRandomArrow = ovrRndArrow;
}

}  // namespace Kelmor_Game
