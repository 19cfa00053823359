#include "game/Kelmor_Game/Gameplay/ManAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AimConstraint.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/routine/Routines.h"
#include "game/Kelmor_Game/BastionMans.h"
#include "game/Kelmor_Game/Gameplay/Arrowman.h"
#include "game/Kelmor_Game/Gameplay/ArrowmanData.h"
#include "game/Kelmor_Game/Gameplay/BulletSelector.h"
#include "game/Kelmor_Game/Gameplay/Player_Bastion.h"
#include "game/Kelmor_Game/Gameplay/SelectedBullet.h"
#include "game/Template/Managers/CameraFollow.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"

namespace Kelmor_Game {

using Template::Managers::GameManager;
using Listener = Template::Tweaks::Event<>::Listener;

namespace {

using Template::CameraFollow;

/// True when there is no battle camera or it shows the player's side.
bool CameraInPlayerView() {
    const CameraFollow* camera = CameraFollow::Instance();
    return !camera || camera->GetMode() == CameraFollow::CameraMode::Player;
}

/// True when the battle camera follows the player's volley.
bool CameraFollowsPlayersShot() {
    const CameraFollow* camera = CameraFollow::Instance();
    return camera && camera->GetMode() == CameraFollow::CameraMode::Arrow;
}
constexpr float FadeRate = 3.0f;
constexpr float FadeOutDelay = 0.2f;
constexpr float ShieldSeconds = 0.2f;

engine::Routine FadeLayer(engine::Handle<engine::Animator> animator, int layer, float from, float to,
                          float delay) {
    if (delay > 0.0f) co_await engine::WaitForSeconds(delay);
    engine::Animator* controller = animator.Get();
    if (!controller) co_return;
    float weight = from < 0.0f ? controller->GetLayerWeight(layer) : from;
    const float direction = to > weight ? 1.0f : -1.0f;
    while ((direction > 0.0f && weight < to) || (direction < 0.0f && weight > to)) {
        controller = animator.Get();
        if (!controller) co_return;
        weight = std::clamp(weight + direction * FadeRate * engine::Time::DeltaTime(), 0.0f, 1.0f);
        controller->SetLayerWeight(layer, weight);
        co_await engine::NextFrame{};
    }
}

engine::Routine Glide(engine::Handle<engine::Transform> node, engine::Vector3 toPosition,
                      engine::Quaternion toRotation) {
    engine::Transform* moved = node.Get();
    if (!moved) co_return;
    const engine::Vector3 fromPosition = moved->LocalPosition();
    const engine::Quaternion fromRotation = moved->LocalRotation();
    for (float t = 0.0f; t < ShieldSeconds;) {
        co_await engine::NextFrame{};
        moved = node.Get();
        if (!moved) co_return;
        t += engine::Time::DeltaTime();
        const float k = std::min(1.0f, t / ShieldSeconds);
        const float eased = 1.0f - (1.0f - k) * (1.0f - k);  // out-quadratic, the tweens' default
        moved->SetLocalPosition(glm::mix(fromPosition, toPosition, eased));
        moved->SetLocalRotation(glm::slerp(fromRotation, toRotation, eased));
    }
}

// SetShield is overloaded, and the cast picks the version without arguments. Subscribing and
// unsubscribing both use this helper, so they name the same listener.
Listener TurnListener(ManAnimation& self) {
    return Listener::Bind<static_cast<void (ManAnimation::*)()>(&ManAnimation::SetShield)>(self);
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}
}  // namespace

Gameplay::Arrowman* ManAnimation::GetMan() const {
    return arrowMan.Get();
}

// An archer that is gone counts as dead, which lets the callers use one check for both cases.
bool ManAnimation::Dead() const {
    const Gameplay::Arrowman* man = arrowMan.Get();
    return !man || man->IsDeath() || (man->data && man->data->isDead);
}

void ManAnimation::Init() {
    if (inited) return;
    inited = true;
    SubscribeUpdateObject();
    if (engine::Animator* controller = animator.Get()) {
        controller->SetInteger("Idle", engine::Random::Range(0, 2));
        controller->SetBool("BackShoot", isBackShoot);
        controller->speed = engine::Random::Range(0.7f, 1.2f);
    }
    if (BastionMans* crew = arrowMan ? arrowMan->GetMans() : nullptr) {
        crew->OnStartAim += Listener::Bind<&ManAnimation::BackShied>(*this);
        crew->OnStartAim += Listener::Bind<&ManAnimation::StartAim>(*this);
        crew->OnShoot += Listener::Bind<&ManAnimation::HandShied>(*this);
        crew->OnShoot += Listener::Bind<&ManAnimation::StartShoot>(*this);
    }
    Template::Managers::LevelManager* level = GameManager::CurrentLevel();
    if (haveShield && level) level->OnChangeTurn += TurnListener(*this);
    if (isBackShoot) {
        if (engine::Animator* controller = animator.Get()) {
            controller->Play("BackShoot", AimLayer);
            controller->Play("BackIdle", 0);
            controller->Play("BackShoot", 4);
        }
    }
    playerBastion = level ? dynamic_cast<Gameplay::Player_Bastion*>(level->Player()) : nullptr;
}

void ManAnimation::OnStartAim(int id) {
    if (Dead()) return;
    engine::Routines::Start(*this, FadeLayer(animator, id, 0.0f, 1.0f, 0.0f));
}

void ManAnimation::OnShoot(int id) {
    engine::Routines::Start(*this, FadeLayer(animator, id, -1.0f, 0.0f, FadeOutDelay));
}

void ManAnimation::StartAim() {
    isAnim = true;
    if (!Dead()) OnStartAim(AimLayer);
}

void ManAnimation::SetAim(bool b) {
    isAnim = b;
    if (!Dead()) OnShoot(AimLayer);
}

float ManAnimation::TargetAngle() const {
    const Gameplay::Arrowman* man = arrowMan.Get();
    const BastionMans* crew = man ? man->GetMans() : nullptr;
    const Gameplay::Bastion* bastion = crew ? crew->GetBastion() : nullptr;
    const Gameplay::Player_Bastion* player = playerBastion.Get();
    if (bastion && bastion != player) {
        const engine::Vector2 f = bastion->currentForce;
        return glm::degrees(std::atan2(f.x, f.y)) - 90.0f;
    }
    // When the camera is not in the player's view, the present angle is its own target, so the
    // pose holds still.
    return player && CameraInPlayerView() ? player->GetAngle() : angle;
}

// Sets the draw layer by one of three cases: it eases out when there is no aim, no player bastion
// or a bomb is selected; it loops while the player's volley flies; otherwise it mirrors the
// player's draw.
void ManAnimation::EaseDraw(float frame) {
    engine::Animator* controller = animator.Get();
    if (!controller) return;
    const float weight = controller->GetLayerWeight(DrawLayer);
    const bool bomb = selector && selector->GetBullet() == SelectedBullet::BombID;
    const Gameplay::Player_Bastion* player = playerBastion.Get();
    if (!isAnim || bomb || !player) {
        // At 60 frames per second the factor is 5/60, so each frame removes a twelfth of the
        // remaining weight.
        controller->SetLayerWeight(DrawLayer, Lerp(weight, 0.0f, 5.0f * frame));
        return;
    }
    const bool followsPlayersShot = CameraFollowsPlayersShot();
    const bool playersArcher =
        arrowMan && arrowMan->GetMans() &&
        arrowMan->GetMans()->GetBastion() == static_cast<const Gameplay::Bastion*>(player);
    if (playersArcher && followsPlayersShot) {
        // The crew keeps drawing and loosing while its volley is in the air.
        shootAnimationWeight += 2.0f * frame;
        // The counter grows by 2 per second, so the layer falls from 1 toward 0 and jumps back
        // about every half second.
        if (shootAnimationWeight >= 1.0f) shootAnimationWeight = 0.0f;
        controller->SetLayerWeight(DrawLayer, 1.0f - shootAnimationWeight);
        return;
    }
    // A GetForce of 0.25 gives a weight of 0.75; a stronger draw lowers the layer.
    controller->SetLayerWeight(DrawLayer, 1.0f - player->GetForce());
}

void ManAnimation::UpdateObject() {
    if (Dead()) return;
    const float frame = engine::Time::DeltaTime();
    const float ease = std::clamp(2.0f * frame, 0.0f, 1.0f);
    if (isAnim) {
        angle = Lerp(angle, std::clamp(TargetAngle(), -80.0f, 60.0f), 5.0f * frame);
        offcetAngleTime += (offcetAngle - offcetAngleTime) * ease;
        offcetVectorTime += (offcetVector - offcetVectorTime) * ease;
        if (!isBackShoot) {
            if (!selector && arrowMan) selector = arrowMan->bullets;
            EaseDraw(frame);
        }
    } else {
        angle = Lerp(angle, 0.0f, 5.0f * frame);
        offcetAngleTime -= offcetAngleTime * ease;
        offcetVectorTime -= offcetVectorTime * ease;
        EaseDraw(frame);
    }
    BendForAim();
}

void ManAnimation::BendForAim() {
    // A waist bends only so far: the arms raise or lower the bow by the rest, about the same axis.
    const float spine = std::clamp(angle, -SpineLeansBack, SpineLeansForward);
    if (engine::AimConstraint* aim = IKConstraint.Get())
        aim->offset = offcetVectorTime * spine + offcetAngleTime;
    const float reach = glm::length(offcetVector);
    if (reach <= 0.0f) return;
    for (const auto& handle : armAims) {
        engine::AimConstraint* arm = handle.Get();
        if (!arm) continue;
        arm->turnAxis = offcetVector / reach;
        arm->turnDegrees = (angle - spine) * glm::length(offcetVectorTime);
    }
}

void ManAnimation::MoveShield(const ShieldPos& pose) {
    engine::GameObject* piece = shield.Get();
    if (!piece || !pose.parent) return;
    // An earlier glide is stopped first, or two routines would write to the same transform.
    StopShield();
    piece->GetTransform().SetParent(pose.parent.Get());
    shieldMove = engine::Routines::Start(
        *this, Glide(&piece->GetTransform(), pose.localPos, engine::math::Euler(pose.localRot)));
}

void ManAnimation::StopShield() {
    if (shieldMove) engine::Routines::Stop(shieldMove);
    shieldMove = {};
}

void ManAnimation::BackShied() {
    engine::GameObject* piece = shield.Get();
    if (!piece || Dead()) return;
    if (!piece->GetTransform().Parent()) {  // it fell off the figure
        StopShield();
        // With the handle cleared, later aim and shot events return early and leave the fallen
        // piece alone.
        shield = nullptr;
        return;
    }
    if (shootWithShied && haveShield) MoveShield(inSpine);
}

void ManAnimation::HandShied() {
    if (shield && shootWithShied && haveShield && !Dead()) MoveShield(inHand);
}

bool ManAnimation::OwnTurn() const {
    const Template::Managers::LevelManager* level = GameManager::CurrentLevel();
    const Gameplay::Arrowman* man = arrowMan.Get();
    const BastionMans* crew = man ? man->GetMans() : nullptr;
    // Without a level or crew the turn counts as the archer's own, so SetShield() keeps the shield
    // down.
    if (!level || !crew) return true;
    const bool playersCrew = crew->GetBastion() == static_cast<const Gameplay::Bastion*>(playerBastion.Get());
    // Both sides are booleans, so an enemy archer in the enemy's turn compares false with false
    // and also gets true.
    return playersCrew == (level->turn == Template::Managers::LevelManager::Turn::Player);
}

void ManAnimation::SetShield() {
    // The shield is raised only for a living bearer during the opponent's turn; every other case
    // fades the layer out.
    if (!haveShield || Dead() || OwnTurn()) {
        OnShoot(ShieldLayer);
    } else {
        OnStartAim(ShieldLayer);
    }
}

void ManAnimation::SetShield(bool state) {
    haveShield = state;
    if (state) return;
    StopShield();
    if (isBackShoot || Dead()) return;
    OnShoot(ShieldLayer);
    if (engine::Animator* controller = animator.Get()) PlayHit(*controller);
}

void ManAnimation::PlayHit(engine::Animator& controller) {
    controller.Play("Hit", 0);
    controller.Play("Hit", UpperLayer);
}

}  // namespace Kelmor_Game
