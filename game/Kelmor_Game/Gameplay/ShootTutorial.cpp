#include "game/Kelmor_Game/Gameplay/ShootTutorial.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/Kelmor_Game/UI/PrivacyWindowAnimations.h"
#include "game/Template/Managers/CameraFollow.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"

namespace Kelmor_Game {

using Template::Managers::GameManager;
using Template::Managers::LevelManager;

engine::Handle<ShootTutorial> ShootTutorial::instance;

namespace {

bool PrivacyShown() {
    const auto* panel = UI::PrivacyWindowAnimations::Instance();
    return panel && panel->isShowed;
}

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* found = object.Get()) found->SetActive(shown);
}

}  // namespace

void ShootTutorial::Awake() {
    instance = this;
    SubscribeUpdateObject();
}

void ShootTutorial::ShowButtons(bool shown) {
    engine::GameObject* battle = buttons.Get();
    engine::Transform* parent = battle ? battle->GetTransform().Parent() : nullptr;
    if (parent) parent->GetGameObject().SetActive(shown);
}

void ShootTutorial::UpdateObject() {
    if (!IsActiveAndEnabled()) return;
    const LevelManager* level = GameManager::CurrentLevel();
    const Template::CameraFollow* camera = Template::CameraFollow::Instance();
    const bool merging = camera && camera->GetMode() == Template::CameraFollow::CameraMode::Merge;
    const bool playersTurn = level && level->turn == LevelManager::Turn::Player;
    if (merging && playersTurn) return;
    if (!playersTurn) {
        time = 0.0f;
        Show(tutor, false);
        ShowButtons(true);
        return;
    }
    if (time >= HintGate && GameManager::GameStage() == Template::Managers::GameStage::Game) {
        Show(tutor, true);
        ShowButtons(false);
    }
    if (!engine::Input::GetMouseButtonDown(0) || PrivacyShown()) return;
    // Without the first levels' list of hit testers, any press ends the hint.
    Show(tutor, false);
    time = 0.0f;
    ShowButtons(true);
}

}  // namespace Kelmor_Game
