#include "game/Kelmor_Game/Castle.h"

#include <spdlog/spdlog.h>
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/routine/Routines.h"
#include "engine/routine/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/Kelmor_Game/Gameplay/HorseAnimator.h"
#include "game/Kelmor_Game/Gameplay/ReinforceData.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"

namespace Kelmor_Game {

using Template::Managers::GameManager;

namespace {
/// Seconds the door takes to swing open.
constexpr float DoorSeconds = 0.5f;
/// The horses stand this long before the ride ends, while they ease into place.
constexpr float StandEarly = 0.5f;
/// Seconds from the horses standing to the end of the ride out.
constexpr float SettleSeconds = 3.0f;
const engine::Vector3 OpenDoor{0.0f, -90.0f, 0.0f};
}  // namespace

void Castle::Start() {
    CollectHorses();
    if (startButton.empty()) {
        Init();
        return;
    }
    WireStartButton();
}

void Castle::CollectHorses() {
    Template::Managers::LevelManager* level = GameManager::CurrentLevel();
    Gameplay::Bastion* enemy = level ? level->Enemy() : nullptr;
    if (!enemy) {
        spdlog::error("Castle '{}' found no enemy bastion; its horsemen stay where they are", Name());
        return;
    }
    std::vector<Gameplay::HorseAnimator*> found;
    enemy->GetGameObject().GetComponentsInChildren(found, true);
    const engine::Transform* gate = point.Get();
    for (Gameplay::HorseAnimator* horse : found) {
        // Reinforcements' horsemen come with their group, not out of the gate.
        if (horse->GetGameObject().GetComponentInParent<Gameplay::ReinforceData>()) continue;
        engine::Transform* place = horse->GetGameObject().GetTransform().Parent();
        if (!place) continue;
        horses.emplace_back(horse);
        mansPosses.push_back(place->Position());
        if (gate) place->SetPosition(gate->Position());
    }
}

engine::Button* Castle::FindStartButton() const {
    // The button may still be hidden, and the kit names the panel it stands on.
    std::vector<engine::Button*> buttons;
    if (const engine::GameObject* canvas = GameManager::Canvas())
        canvas->GetComponentsInChildren(buttons, true);
    if (const engine::GameObject* loose = engine::GameObject::Find(startButton))
        loose->GetComponentsInChildren(buttons, true);
    for (engine::Button* button : buttons) {
        const engine::Transform& at = button->GetGameObject().GetTransform();
        if (button->Name() == startButton ||
            (at.Parent() && at.Parent()->GetGameObject().Name() == startButton))
            return button;
    }
    return nullptr;
}

void Castle::WireStartButton() {
    engine::Button* button = FindStartButton();
    if (!button) {
        spdlog::error("Castle '{}' found no button '{}'; the ride starts at once", Name(), startButton);
        Init();
        return;
    }
    const engine::Handle<Castle> self = this;
    button->onClick.AddListener([self] {
        if (Castle* castle = self.Get()) castle->Init();
    });
}

void Castle::Init() {
    if (started) return;
    started = true;
    riding = true;
    OnStart.Run();
    for (size_t i = 0; i < horses.size(); ++i) {
        Gameplay::HorseAnimator* horse = horses[i].Get();
        engine::Transform* place = horse ? horse->GetGameObject().GetTransform().Parent() : nullptr;
        if (!place) continue;
        engine::TransformTweens::Move(*place, mansPosses[i], moveDugration).SetLink(place->GetGameObject());
        horse->Play(true);
    }
    if (engine::Transform* gateDoor = door.Get())
        engine::TransformTweens::LocalRotate(*gateDoor, OpenDoor, DoorSeconds)
            .SetLink(gateDoor->GetGameObject());
    engine::Routines::Start(*this, Ride());
}

engine::Routine Castle::Ride() {
    co_await engine::WaitForSeconds(std::max(0.0f, moveDugration - StandEarly));
    for (const auto& handle : horses) {
        if (Gameplay::HorseAnimator* horse = handle.Get()) horse->Play(false);
    }
    co_await engine::WaitForSeconds(SettleSeconds);
    riding = false;
    OnEnd.Run();
}

void Castle::MainCanvasActive(bool state) {
    // The canvas component, not its object: the canvas's own routines (the Start button's
    // hand-over to the battle) must keep running while it is hidden.
    engine::GameObject* canvasObject = GameManager::Canvas();
    if (engine::Canvas* canvas = canvasObject ? canvasObject->GetComponent<engine::Canvas>() : nullptr)
        canvas->SetEnabled(state);
    Template::Managers::LevelManager* level = GameManager::CurrentLevel();
    if (Gameplay::Bastion* player = level ? level->Player() : nullptr) player->SetLocker(!state);
}

}  // namespace Kelmor_Game
