#include "game/Kelmor_Game/UI/UIStats.h"

#include "engine/input/Input.h"
#include "game/Kelmor_Game/Gameplay/Player_Bastion.h"
#include "game/Template/Managers/CameraFollow.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"
#include "game/Template/Tweaks/NonAllocString.h"

namespace Kelmor_Game::UI {

using Template::Managers::GameManager;
using Template::Managers::LevelManager;
using Template::Tweaks::NonAllocString;

void UIStats::Awake() {
    if (engine::TextLabel* shown = angle.Get()) shown->SetText("90°");
    if (engine::TextLabel* shown = force.Get()) shown->SetText("0%");
    SubscribeUpdateObject();
}

void UIStats::StartObject() {
    Show(false);
}

void UIStats::UpdateObject() {
    if (!IsActiveAndEnabled()) return;
    if (!bastion) {
        if (LevelManager* level = GameManager::CurrentLevel())
            bastion = dynamic_cast<Gameplay::Player_Bastion*>(level->Player());
    }
    const bool aiming = Aiming();
    Show(aiming);
    if (!aiming) return;
    const Gameplay::Player_Bastion& player = *bastion.Get();
    if (engine::TextLabel* shown = angle.Get())
        shown->SetText(
            NonAllocString::Get().Append(static_cast<int>(-player.GetAngle())).Append("°").ToString());
    if (engine::TextLabel* shown = force.Get())
        shown->SetText(NonAllocString::Get()
                           .Append(static_cast<int>(player.GetForce() * 100.0f))
                           .Append("%")
                           .ToString());
}

bool UIStats::Aiming() const {
    const Gameplay::Player_Bastion* player = bastion.Get();
    const LevelManager* level = GameManager::CurrentLevel();
    const Template::CameraFollow* follow = Template::CameraFollow::Instance();
    return player && level && follow && !player->Locker() && player->cliked &&
           level->turn == LevelManager::Turn::Player &&
           follow->GetMode() == Template::CameraFollow::CameraMode::Player &&
           engine::Input::GetMouseButton(0) && !player->GetWait();
}

void UIStats::Show(bool shown) {
    engine::GameObject* canvas = statsCanvas.Get();
    if (canvas && canvas->ActiveSelf() != shown) canvas->SetActive(shown);
}

}  // namespace Kelmor_Game::UI
