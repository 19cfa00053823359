#include "game/Kelmor_Game/UI/UIChangeButton.h"
#include "game/Kelmor_Game/UI/detail/ShowObject.h"

namespace Kelmor_Game::UI {

namespace {

using Kelmor_Game::UI::detail::SetShown;

const engine::Color Clear{0.0f, 0.0f, 0.0f, 0.0f};
const engine::Color Shown{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

void UIChangeButton::Awake() {
    if (!btn) btn = GetGameObject().GetComponent<engine::Button>();
}

void UIChangeButton::SetTexture(std::shared_ptr<engine::Texture> texture) {
    engine::RawImage* image = icon.Get();
    if (!image) return;
    image->color = texture ? Shown : Clear;
    image->texture = std::move(texture);
}

void UIChangeButton::SetSprite(std::optional<engine::SpriteId> sprite) {
    engine::Image* image = spriteIcon.Get();
    if (!image) return;
    image->color = sprite ? Shown : Clear;
    if (sprite) image->SetSprite(*sprite);
}

void UIChangeButton::ActiveComingSoon() {
    SetShown(comingSoon, true);
}

void UIChangeButton::Select(bool state) {
    SetShown(select, state);
}

}  // namespace Kelmor_Game::UI
