#include "game/Kelmor_Game/Gameplay/Player_Bastion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "game/Audio/audioManager.h"
#include "game/Kelmor_Game/Bomb/BombAdder.h"
#include "game/Kelmor_Game/Gameplay/Arrowman.h"
#include "game/Kelmor_Game/Gameplay/BulletSelector.h"
#include "game/Kelmor_Game/Gameplay/Enemy_Bastion.h"
#include "game/Kelmor_Game/Gameplay/SelectedBullet.h"
#include "game/Template/Managers/CameraFollow.h"
#include "game/Template/Managers/GameContext.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"

namespace Kelmor_Game::Gameplay {

using Template::Managers::GameManager;
using Template::Managers::LevelManager;

namespace {
constexpr int PrimaryButton = 0;
constexpr float EaseRate = 5.0f;

float SignOf(float value) {
    return value < 0.0f ? -1.0f : 1.0f;
}

float ScreenDragScale() {
    return Player_Bastion::DragScale(engine::Screen::Width(), engine::Screen::Height());
}
}  // namespace

std::function<bool(engine::Vector2)>& Player_Bastion::canvasRaycaster() {
    return Template::Managers::GameContext::Get().battle.canvasRaycaster;
}

void Player_Bastion::StartObject() {
    SubscribeUpdateObject();
}

engine::Vector2 Player_Bastion::PointerPosition() {
    return engine::Input::MousePosition();
}

// Points from the pointer back to the press, so dragging left aims right. A drag of no length
// gives a zero vector instead of a division by zero.
engine::Vector2 Player_Bastion::DragDirection(engine::Vector2 pointer) const {
    const engine::Vector2 d = startPoint - pointer;
    const float length = glm::length(d);
    return length > 0.0f ? d / length : engine::Vector2(0.0f);
}

float Player_Bastion::DragScale(int width, int height) {
    const auto shortSide = static_cast<float>(std::max(1, std::min(width, height)));
    return std::max(1.0f, PhoneShortSide / shortSide);
}

float Player_Bastion::FullDragPixels() const {
    return forceSence / 100.0f * sceen / ScreenDragScale();
}

float Player_Bastion::DistAt(engine::Vector2 pointer) const {
    return glm::length(startPoint - pointer) * ScreenDragScale() / sceen * 100.0f;
}

// With forceSence 30, a drag of 186.3 pixels is 15 percent of the reference size and gives power
// 0.5; from 372.6 pixels on it stays 1.
float Player_Bastion::PowerAt(engine::Vector2 pointer) const {
    if (forceSence <= 0.0f) return 1.0f;
    return std::clamp(DistAt(pointer) / forceSence, 0.0f, 1.0f);
}

// Direction (0.6, 0.8) at half power with maxForce (20, 40) and both Ort factors 1 gives (6, 16).
engine::Vector2 Player_Bastion::ForceAt(engine::Vector2 pointer) const {
    const engine::Vector2 n = DragDirection(pointer);
    const float k = PowerAt(pointer);
    float fx = XOrt * n.x * maxForce.x * k;
    const float fy = YOrt * n.y * maxForce.y * k;
    // The horizontal force is mirrored to the side of maxForce.x, so a drag the wrong way still
    // shoots forward; the vertical sign is kept.
    if (SignOf(fx) != SignOf(maxForce.x)) fx = -fx;
    return {fx, fy};
}

// atan2 with x first measures from straight up, and taking off 90 makes flat zero: direction (0.6,
// 0.8) gives about -53. Without a drag the result is -90.
float Player_Bastion::AngleAt(engine::Vector2 pointer) const {
    const engine::Vector2 n = DragDirection(pointer);
    return glm::degrees(std::atan2(std::abs(n.x), n.y)) - 90.0f;
}

// With no hit test set, every point counts as battlefield.
bool Player_Bastion::IsOverUI() const {
    return !raycaster || !raycaster(PointerPosition());
}

void Player_Bastion::Init() {
    Bastion::Init();
    if (Trajectory* ghost = lastTrajectory.Get()) {
        if (isTapped) {
            ghost->PrepareDots();
            UpdateTrajectory(*ghost);
            ghost->Show();
        } else {
            ghost->Hide();
        }
    }
    raycaster = canvasRaycaster();
    if (engine::Input::GetMouseButton(PrimaryButton)) waitForUntap = true;
    cliked = false;
}

void Player_Bastion::UpdateObject() {
    if (!IsActiveAndEnabled() || Locker()) return;
    const LevelManager* level = GameManager::CurrentLevel();
    if (level && level->gameStage == LevelManager::GameStage::Merge) return;
    if (waitForUntap) {
        if (engine::Input::GetMouseButtonUp(PrimaryButton)) waitForUntap = false;
        return;
    }
    if (IsThrowed) return;
    if (engine::Input::GetMouseButtonDown(PrimaryButton)) {
        Press();
    } else if (engine::Input::GetMouseButton(PrimaryButton)) {
        Hold();
    } else if (engine::Input::GetMouseButtonUp(PrimaryButton)) {
        Release();
    }
}

void Player_Bastion::Press() {
    Trajectory* preview = trajectory.Get();
    if (!IsOverUI()) {
        cliked = false;
        if (preview) preview->Hide();
        return;
    }
    if (preview) preview->Show();
    startPoint = PointerPosition();
    // The pointer is still at startPoint, so the force begins at zero and Hold eases it up from
    // there.
    currentForce = GetCurrentForce();
    if (preview) UpdateTrajectory(*preview);
    if (BastionMans* crew = GetMans()) crew->OnStartAim.Run();
    isTapped = true;
    cliked = true;
}

void Player_Bastion::Hold() {
    Trajectory* preview = trajectory.Get();
    if (!cliked) {
        if (preview) preview->Hide();
        return;
    }
    if (preview) preview->Show();
    engine::Vector2 f = GetCurrentForce();
    PlayBowSound(f);
    f.x = std::clamp(f.x, minForce.x, maxForce.x);
    f.y = std::clamp(f.y, minForce.y, maxForce.y);
    currentForce += (f - currentForce) * std::clamp(engine::Time::DeltaTime() * EaseRate, 0.0f, 1.0f);
    if (preview) UpdateTrajectory(*preview);
}

void Player_Bastion::Release() {
    if (cliked) {
        IsThrowed = true;
        if (Trajectory* preview = trajectory.Get()) preview->Hide();
        if (Trajectory* ghost = lastTrajectory.Get()) ghost->Hide();
        if (Template::CameraFollow* camera = Template::CameraFollow::Instance()) camera->target = nullptr;
        LevelManager* level = GameManager::CurrentLevel();
        Bastion* enemy = level ? level->Enemy() : nullptr;
        BastionMans* crew = GetMans();
        BastionMans* targets = enemy ? enemy->GetMans() : nullptr;
        if (crew && targets) crew->AllThrowArrowsStart(currentForce, *targets);
        if (crew) crew->OnShoot.Run();
        UseBomb();
    }
    ActivateBowLoad(false);
    soundIsPlayed = false;
}

void Player_Bastion::UseBomb() {
    auto* selector = GetComponent<BulletSelector>();
    Bomb::BombAdder* bombs = Bomb::BombAdder::Instance();
    if (!selector || !bombs || selector->GetBullet() != SelectedBullet::BombID) return;
    bombs->RemoveBullet();
    if (Bomb::BombAdder::BombsCount() <= 0) selector->SetBullet(0);
}

void Player_Bastion::CancelAim() {
    cliked = false;
    if (Trajectory* preview = trajectory.Get()) preview->Hide();
    ActivateBowLoad(false);
    soundIsPlayed = false;
    if (engine::Input::GetMouseButton(PrimaryButton)) waitForUntap = true;
}

void Player_Bastion::UpdateTrajectory(Trajectory& traj) {
    // Zero means no override. Only the drawn path changes; the volley still uses currentForce.x.
    const float forceX = trajectoryXOffcet != 0.0f ? trajectoryXOffcet : currentForce.x;
    traj.UpdateDots(trajectoryOffcet, {forceX, currentForce.y});
}

void Player_Bastion::PlayBowSound(engine::Vector2 nextForce) {
    const float m = glm::length(nextForce);
    if (!soundIsPlayed) {
        if (m > BowSoundForce) {
            ActivateBowLoad(true);
            soundIsPlayed = true;
        } else {
            ActivateBowLoad(false);
        }
    } else if (m < BowSoundForce) {
        soundIsPlayed = false;
    }
}

void Player_Bastion::ActivateBowLoad(bool on) {
    if (Audio::audioManager* audio = Audio::audioManager::Instance()) audio->ActivateBowLoad(on);
}

void Player_Bastion::CheckFinal() {
    const BastionMans* crew = GetMans();
    if (!crew || !crew->Arrowmans.empty()) return;
    LevelManager* level = GameManager::CurrentLevel();
    EndBattle(false, level ? level->Enemy() : nullptr);
}

void Player_Bastion::MoveTrajectoryToCenter() {
    const BastionMans* crew = GetMans();
    if (!crew) return;
    engine::Vector3 sum(0.0f);
    int count = 0;
    for (const auto& handle : crew->Arrowmans) {
        if (const Arrowman* man = handle.Get()) {
            sum += man->GetGameObject().GetTransform().Position();
            // Empty handles are left out of both sum and count, so they do not pull the mean
            // toward the origin.
            ++count;
        }
    }
    // With nobody to centre on the preview keeps its authored start.
    if (count > 0) trajectoryOffcet += sum / static_cast<float>(count);
}

}  // namespace Kelmor_Game::Gameplay
