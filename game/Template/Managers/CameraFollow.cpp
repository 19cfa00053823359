#include "game/Template/Managers/CameraFollow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/routine/Routines.h"
#include "engine/routine/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "game/Kelmor_Game/SmoothLookAt.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"

namespace Template {

using Managers::GameManager;

engine::Handle<CameraFollow> CameraFollow::instance;

namespace {

constexpr float HoldSeconds = 1.2f;
constexpr float HandBackSeconds = 1.5f;
constexpr float LowestFollowedHeight = 6.0f;
constexpr float BaseMinY = 9.0f;
constexpr float BaseMinZ = -8.0f;
constexpr float HeightRange = 30.0f;
constexpr float OtherViewsFovAdd = 10.0f;

engine::Vector3 MoveTowards(const engine::Vector3& from, const engine::Vector3& to, float fraction) {
    return from + (to - from) * engine::math::Clamp01(fraction);
}

}  // namespace

void CameraFollow::Awake() {
    instance = this;
    if (engine::GameObject* shown = particles.Get()) shown->SetActive(false);
}

void CameraFollow::Start() {
    minAddY = BaseMinY;
    minAddZ = BaseMinZ;
}

void CameraFollow::OnDestroy() {
    // Cleared only if it still points here, so a newer camera that has already registered stays
    // registered.
    if (instance.Get() == this) instance = nullptr;
    InitObject::OnDestroy();
}

void CameraFollow::StartObject() {
    if (Managers::LevelManager* level = GameManager::CurrentLevel()) {
        minX = level->XMinCamera;
        maxX = level->XMaxCamera;
        // A player of another type gives null here, and FovGoal then counts the draw force as 0.
        player = dynamic_cast<Kelmor_Game::Gameplay::Player_Bastion*>(level->Player());
    }
    engine::Transform& transform = GetTransform();
    // The offset is added to the present position, so globalOffcet must be set beforehand and a
    // second call would shift the camera again.
    transform.SetPosition(transform.Position() + globalOffcet);
}

void CameraFollow::SetCameraMode(CameraMode value) {
    cameraMode = value;
    CameraModeChanged.Run();
}

void CameraFollow::SetMode(CameraMode value) {
    // Asking for Player during the player's volley does not switch to it: the mode stays Arrow
    // while Hold waits, then becomes EnemyArrow.
    if (cameraMode == CameraMode::Arrow && value == CameraMode::Player && !canSet) {
        // HandBack runs on the same owner, so a pending one is dropped here too.
        engine::Routines::StopAll(*this);
        engine::Routines::Start(*this, Hold());
        return;
    }
    // Read before SetCameraMode overwrites the mode.
    const bool afterEnemyVolley = cameraMode == CameraMode::EnemyArrow;
    SetCameraMode(value);
    if (!afterEnemyVolley) return;
    // Whatever follows the enemy's volley drops a pending hold, and with it the freeze the hold
    // would have lifted: a dropped hold must not leave the camera standing still for good.
    engine::Routines::StopAll(*this);
    canSet = false;
}

engine::Routine CameraFollow::Hold() {
    canSet = true;
    co_await engine::WaitForSeconds(HoldSeconds);
    SetCameraMode(CameraMode::EnemyArrow);
    canSet = false;
}

void CameraFollow::SetParticles() {
    if (engine::GameObject* shown = particles.Get()) shown->SetActive(true);
}

void CameraFollow::WaitToEnableStart() {
    engine::Routines::Start(*this, HandBack());
}

engine::Routine CameraFollow::HandBack() {
    co_await engine::WaitForSeconds(HandBackSeconds);
    // The level, camera or canvas may be gone after the wait; in that case the lock stays as it
    // was.
    if (!GameManager::CurrentLevel() || !camera || !GameManager::Canvas()) co_return;
    if (auto* look = GetGameObject().GetComponent<Kelmor_Game::SmoothLookAt>()) look->SetEnabled(false);
    SetEnabled(true);
    cameraLock = false;
    canSet = false;
}

// If the scene lists fewer views than the mode number needs, an empty view with zero offsets and
// multipliers of 1 stands in, so the index never runs past the list.
const CameraFollow::ModeData& CameraFollow::View() const {
    static const ModeData none;
    const auto index = static_cast<size_t>(cameraMode);
    return index < cameras.size() ? cameras[index] : none;
}

float CameraFollow::WidthKeepingFov(float fov, float aspect) {
    if (aspect <= 0.0f || aspect >= DesignAspect) return fov;
    const float halfHeight = std::tan(glm::radians(fov * 0.5f)) * DesignAspect / aspect;
    return glm::degrees(2.0f * std::atan(halfHeight));
}

float CameraFollow::Force() const {
    const Kelmor_Game::Gameplay::Player_Bastion* aiming = player.Get();
    return aiming ? aiming->GetForce() : 0.0f;
}

float CameraFollow::FovGoal() const {
    float goal = startFOV + OtherViewsFovAdd;
    if (cameraMode == CameraMode::Player) goal = startFOV + addFOV * Force();
    const engine::Camera* lens = camera.Get();
    return lens ? WidthKeepingFov(goal, lens->Aspect()) : goal;
}

void CameraFollow::FixedUpdate() {
    if (cameraLock) return;
    const float dt = engine::Time::FixedDeltaTime();
    if (engine::Camera* driven = camera.Get()) {
        driven->fieldOfView =
            engine::math::Lerp(driven->fieldOfView, FovGoal(), engine::math::Clamp01(addFovSpeed * dt));
    }
    if (!canSet) EasePosition(dt);
    EaseRotation(dt);
    // Limits come last, so they also correct whatever the easing did in this step.
    KeepInLimits(dt);
}

void CameraFollow::EasePosition(float dt) {
    const ModeData& view = View();
    engine::Transform& transform = GetTransform();
    const engine::Vector3 position = transform.Position();
    if (const engine::Transform* followed = target.Get()) {
        const engine::Vector3 at = followed->Position();
        // Height follows the target but never counts it lower than 6. Depth is relative to the
        // camera's own depth, so a non-zero offcet.z keeps moving the camera until KeepInLimits
        // stops it.
        const engine::Vector3 goal{at.x + view.offcet.x, std::max(at.y, LowestFollowedHeight) + view.offcet.y,
                                   position.z + view.offcet.z};
        transform.SetPosition(MoveTowards(position, goal, targetspeed * dt * view.speedAdd));
        // This stores the goal with its offsets, not the target's own position; EaseRotation and
        // the branch below both build on it.
        lastTargetPos = goal;
        return;
    }
    // With the target gone, the arrow views finish the move to the last goal instead of returning
    // to a fixed position.
    if (cameraMode == CameraMode::Arrow || cameraMode == CameraMode::EnemyArrow) {
        transform.SetPosition(MoveTowards(position, lastTargetPos, targetspeed * dt * view.speedAdd));
        return;
    }
    transform.SetPosition(
        MoveTowards(position, view.pos + view.constantOffcet + globalOffcet, speed * dt * view.speedAdd));
}

void CameraFollow::EaseRotation(float dt) {
    const ModeData& view = View();
    engine::Transform& transform = GetTransform();
    if (cameraMode == CameraMode::Arrow) {
        // A fresh one-second look each step: the point moves with the volley.
        lookTween.Kill();
        const engine::Vector3 point{lastTargetPos.x + view.lookOffcet.x, lastTargetPos.y + view.lookOffcet.y,
                                    view.lookOffcet.z};
        lookTween = engine::TransformTweens::LookAt(transform, point, 1.0f);
        return;
    }
    lookTween.Kill();
    engine::Vector3 goal = view.rot;
    if (cameraMode == CameraMode::Player) goal.x -= addLookUp * Force();
    transform.SetRotation(engine::math::Slerp(transform.Rotation(), engine::math::Euler(goal),
                                              engine::math::Clamp01(dt * view.lookAdd)));
}

void CameraFollow::KeepInLimits(float dt) {
    float goalY = BaseMinY;
    float goalZ = BaseMinZ;
    const Managers::LevelManager* level = GameManager::CurrentLevel();
    if (cameraMode == CameraMode::Arrow && level) {
        // The enemy values are added to the base limits: an EnemyYCamera of 5 moves the height
        // goal from 9 to 14.
        goalY = level->EnemyYCamera + BaseMinY;
        goalZ = level->EnemyZCamera + BaseMinZ;
    }
    // The limits ease as well, so a change of view does not make the clamp jump; a step of 0.02 s
    // closes 4% of the gap.
    const float fraction = engine::math::Clamp01(2.0f * dt);
    minAddY = engine::math::Lerp(minAddY, goalY, fraction);
    minAddZ = engine::math::Lerp(minAddZ, goalZ, fraction);
    engine::Transform& transform = GetTransform();
    engine::Vector3 position = transform.Position();
    // std::clamp needs its bounds in order. The inner max guarantees that: with minX 5 and maxX 3,
    // x is pinned to 5.
    position.x = std::clamp(position.x, minX, std::max(minX, maxX));
    position.y = std::clamp(position.y, globalOffcet.y + minAddY,
                            std::max(globalOffcet.y + minAddY, globalOffcet.y + HeightRange));
    // Depth stays between minAddZ and 0; a positive minAddZ counts as 0 and pins the camera there.
    position.z = std::clamp(position.z, std::min(minAddZ, 0.0f), 0.0f);
    transform.SetPosition(position);
}

}  // namespace Template
