#include "game/Kelmor_Game/UI/DamagePopup.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/Kelmor_Game/Gameplay/ArrowmanData.h"
#include "game/Template/Tweaks/NonAllocString.h"

namespace Kelmor_Game::UI {

namespace {
/// The size it starts at, settling to 1 over the first moment, so the blow lands with a pop.
constexpr float StartScale = 1.35f;
constexpr float PopSeconds = 0.15f;
}  // namespace

void DamagePopup::Show(Gameplay::ArrowmanData& unit, const engine::Vector3& world, float sideways, int damage,
                       bool headShot) {
    source = &unit;
    from = world;
    shift = sideways;
    age = 0.0f;
    if (engine::TextLabel* label = number.Get())
        label->SetText(Template::Tweaks::NonAllocString::Get().Append("-").Append(damage).ToString());
    if (engine::TextLabel* mark = headShotMark.Get()) mark->GetGameObject().SetActive(headShot);
    GetGameObject().SetActive(true);
    if (engine::CanvasGroup* fade = group.Get()) fade->alpha = 1.0f;
    Place();
}

bool DamagePopup::FreshOn(const Gameplay::ArrowmanData& unit, float seconds) const {
    return Playing() && age < seconds && source.Get() == &unit;
}

float DamagePopup::Alpha() const {
    const engine::CanvasGroup* fade = group.Get();
    return Playing() && fade ? fade->alpha : 0.0f;
}

void DamagePopup::LateUpdate() {
    age += engine::Time::DeltaTime();
    if (age >= seconds) {
        if (engine::CanvasGroup* fade = group.Get()) fade->alpha = 0.0f;
        GetGameObject().SetActive(false);
        return;
    }
    const float fading = (age / seconds - holdShare) / (1.0f - holdShare);
    if (engine::CanvasGroup* fade = group.Get()) fade->alpha = 1.0f - std::clamp(fading, 0.0f, 1.0f);
    Place();
}

void DamagePopup::Place() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const float t = age / seconds;
    // Eases out: quick off the archer, slowing as it fades.
    const float up = rise * (1.0f - (1.0f - t) * (1.0f - t));
    const engine::Vector3 screen = camera->WorldToScreenPoint(from + engine::Vector3(0.0f, up, 0.0f));
    engine::Transform& placed = GetTransform();
    const engine::Canvas* canvas = engine::Canvas::Of(placed);
    const float pixels = canvas ? canvas->ScaleFactor() : 1.0f;
    placed.SetPosition({screen.x + shift * pixels, screen.y, 0.0f});
    const float pop = std::clamp(age / PopSeconds, 0.0f, 1.0f);
    placed.SetLocalScale(engine::Vector3(StartScale + (1.0f - StartScale) * pop));
}


}  // namespace Kelmor_Game::UI
