#include "game/Kelmor_Game/Gameplay/DisplayArrows.h"

#include <algorithm>

#include "game/Kelmor_Game/BastionMans.h"
#include "game/Kelmor_Game/Gameplay/Arrowman.h"
#include "game/Kelmor_Game/Gameplay/Player_Bastion.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"

namespace Kelmor_Game {

using Listener = Template::Tweaks::Event<>::Listener;

// Gives nullptr for an arrow that is gone or has no child, and the callers then leave that slot
// alone.
engine::Transform* DisplayArrows::Slider(size_t i) const {
    const engine::GameObject* held = arrows[i].Get();
    if (!held || held->GetTransform().ChildCount() == 0) return nullptr;
    return held->GetTransform().GetChild(0);
}

void DisplayArrows::Init() {
    SubscribeUpdateObject();
    if (BastionMans* crew = man ? man->GetMans() : nullptr) {
        crew->OnStartAim += Listener::Bind<&DisplayArrows::ActiveArrows>(*this);
        crew->OnShoot += Listener::Bind<&DisplayArrows::DisableArrows>(*this);
    }
    startPoses.clear();
    nextPoses.clear();
    for (size_t i = 0; i < arrows.size(); ++i) {
        const engine::Transform* slider = Slider(i);
        const engine::Vector3 authored = slider ? slider->LocalPosition() : engine::Vector3(0.0f);
        startPoses.push_back(authored);
        nextPoses.push_back(authored + engine::Vector3(nextPosMax, 0.0f, 0.0f));
    }
    const Template::Managers::LevelManager* level = Template::Managers::GameManager::CurrentLevel();
    playerBastion = level ? dynamic_cast<Gameplay::Player_Bastion*>(level->Player()) : nullptr;
}

void DisplayArrows::UpdateObject() {
    const Gameplay::Player_Bastion* player = playerBastion.Get();
    if (!IsActiveAndEnabled() || !player) return;
    // With a GetDist of 1 and a forceSence of 4, k is 0.25 and u is 0.75, so with nextPosMax at
    // 1.9 the slider sits 1.425 from its full-draw position. A forceSence of zero counts as full
    // draw, which avoids the division.
    const float k =
        player->forceSence > 0.0f ? std::clamp(player->GetDist() / player->forceSence, 0.0f, 1.0f) : 1.0f;
    const float u = std::clamp(1.0f - k, 0.0f, 1.0f);
    for (size_t i = 0; i < arrows.size() && i < startPoses.size(); ++i) {
        if (engine::Transform* slider = Slider(i))
            slider->SetLocalPosition(startPoses[i] + (nextPoses[i] - startPoses[i]) * u);
    }
}

void DisplayArrows::ActiveArrows() {
    const Gameplay::Arrowman* archer = man.Get();
    if (!archer || archer->IsDeath()) {
        SetEnabled(false);
        return;
    }
    for (const auto& held : arrows) {
        if (engine::GameObject* object = held.Get()) object->SetActive(true);
    }
}

void DisplayArrows::DisableArrows() {
    for (const auto& held : arrows) {
        if (engine::GameObject* object = held.Get()) object->SetActive(false);
    }
}

}  // namespace Kelmor_Game
