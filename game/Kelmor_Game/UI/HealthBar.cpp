#include "game/Kelmor_Game/UI/HealthBar.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/Kelmor_Game/Gameplay/Arrowman.h"
#include "game/Kelmor_Game/Gameplay/ArrowmanData.h"
#include "game/Kelmor_Game/UI/GameSprite.h"
#include "game/Kelmor_Game/UI/TeamColours.h"

namespace Kelmor_Game::UI {

namespace {

/// Height of the figure's top above its feet, from the boxes of its parts.
float FigureHeight(const Gameplay::ArrowmanData& unit) {
    constexpr float Fallback = 2.2f;
    const Gameplay::Arrowman* figure = unit.GetMan();
    if (!figure) return Fallback;
    const float feet = unit.GetTransform().Position().y;
    float top = feet;
    for (const auto& handle : figure->renderers) {
        if (const engine::MeshRenderer* renderer = handle.Get()) top = std::max(top, renderer->WorldBounds().Max().y);
    }
    return top > feet ? top - feet : Fallback;
}

}  // namespace

void HealthBar::Follow(Gameplay::ArrowmanData& followed, bool enemy) {
    unit = &followed;
    fullHealth = followed.Health();
    height = FigureHeight(followed) + Gap;
    if (engine::Image* bar = fill.Get()) bar->color = enemy ? TeamColours::Enemy : TeamColours::Player;
    if (engine::Image* sign = mark.Get()) sign->SetSprite(enemy ? GameSprite::Skull : GameSprite::Helmet);
    if (engine::RectTransform* placed = badge.Get()) {
        // The player's mark leads on the left, the enemy's on the right.
        const float side = enemy ? 1.0f : 0.0f;
        placed->SetAnchors({side, 0.5f}, {side, 0.5f});
    }
    SetEnabled(true);
}

Gameplay::ArrowmanData* HealthBar::Unit() const {
    return unit.Get();
}

engine::Vector3 HealthBar::HeadPoint() const {
    const Gameplay::ArrowmanData* followed = unit.Get();
    if (!followed) return GetTransform().Position();
    return followed->GetTransform().Position() + engine::Vector3(0.0f, height, 0.0f);
}

bool HealthBar::Shown() const {
    const engine::GameObject* shown = body.Get();
    return unit.Get() && shown && shown->ActiveSelf();
}

float HealthBar::Fill() const {
    const Gameplay::ArrowmanData* followed = unit.Get();
    if (!followed || fullHealth <= 0) return 0.0f;
    return std::clamp(static_cast<float>(followed->Health()) / static_cast<float>(fullHealth), 0.0f, 1.0f);
}

void HealthBar::LateUpdate() {
    Gameplay::ArrowmanData* followed = unit.Get();
    if (!followed || followed->isDead) {
        // A dead archer's bar is done for the battle.
        Hide();
        unit = nullptr;
        SetEnabled(false);
        return;
    }
    // Health given during the battle raises what full means.
    fullHealth = std::max(fullHealth, followed->Health());
    const engine::Camera* camera = engine::Camera::Main();
    const engine::Vector3 screen = camera ? camera->WorldToScreenPoint(HeadPoint()) : engine::Vector3(0.0f);
    if (followed->Health() >= fullHealth || screen.z <= 0.0f) {
        Hide();
        return;
    }
    if (engine::GameObject* shown = body.Get(); shown && !shown->ActiveSelf()) shown->SetActive(true);
    // A screen canvas's world space is screen pixels.
    GetTransform().SetPosition({screen.x, screen.y, 0.0f});
    if (engine::Image* bar = fill.Get()) bar->fillAmount = Fill();
}

void HealthBar::Hide() {
    if (engine::GameObject* shown = body.Get(); shown && shown->ActiveSelf()) shown->SetActive(false);
}

}  // namespace Kelmor_Game::UI
