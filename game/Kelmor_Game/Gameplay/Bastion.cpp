#include "game/Kelmor_Game/Gameplay/Bastion.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/routine/Routines.h"
#include "game/Kelmor_Game/Gameplay/Arrowman.h"
#include "game/Template/Managers/GameContext.h"
#include "game/Template/Managers/UIManager.h"

namespace Kelmor_Game::Gameplay {

namespace {
constexpr float DanceFadeRate = 3.0f;

engine::Routine FadeInLayer(engine::Handle<engine::Animator> animator, int layer) {
    float weight = 0.0f;
    while (weight < 1.0f) {
        engine::Animator* controller = animator.Get();
        if (!controller) co_return;
        weight = std::min(1.0f, weight + DanceFadeRate * engine::Time::DeltaTime());
        controller->SetLayerWeight(layer, weight);
        co_await engine::NextFrame{};
    }
}
}  // namespace

Template::Tweaks::Event<bool>& Bastion::OnBattleEnd() {
    return Template::Managers::GameContext::Get().battle.onBattleEnd;
}

void Bastion::Init() {
    IsThrowed = false;
    if (Trajectory* preview = trajectory.Get()) preview->Hide();
    if (BastionMans* crew = mans.Get()) crew->isNextTurn = false;
}

void Bastion::InitCrew() {
    if (BastionMans* crew = mans.Get()) crew->Init();
}

engine::Transform* Bastion::GetTrajectory() const {
    const Trajectory* preview = trajectory.Get();
    return preview ? &preview->GetGameObject().GetTransform() : nullptr;
}

void Bastion::PlayDance() {
    const BastionMans* crew = mans.Get();
    if (!crew) return;
    for (const auto& handle : crew->Arrowmans) {
        Arrowman* man = handle.Get();
        if (!man || man->IsDeath() || !man->animator) continue;
        // Each archer runs its own fade, so the whole crew fades in side by side.
        engine::Routines::Start(*man, FadeInLayer(man->animator, DanceLayer));
    }
}

void Bastion::EndBattle(bool playerWon, Bastion* winners) {
    if (Template::Managers::UIManager* ui = Template::Managers::UIManager::Instance()) {
        if (playerWon) {
            ui->Win();
        } else {
            ui->Loose();
        }
    }
    OnBattleEnd().Run(playerWon);
    if (winners) winners->PlayDance();
}

}  // namespace Kelmor_Game::Gameplay
