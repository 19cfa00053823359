#include "game/Kelmor_Game/UI/Skins/UIChangeSkinButton.h"

namespace Kelmor_Game::UI::Skins {

namespace {

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void UIChangeSkinButton::ActiveSkin() {
    if (SkinsWindow* window = skins.Get()) window->ChangeSkin(ID);
}

void UIChangeSkinButton::CheckLock() {
    SkinsWindow* window = skins.Get();
    const BastionSkinsManager* owner = window ? window->Manager() : BastionSkinsManager::Instance();
    const bool owned = owner && owner->IsOpened(ID);
    engine::RawImage* picture = icon.Get();
    SetShown(picture ? &picture->GetGameObject() : nullptr, owned);
    SetShown(lockImage.Get(), !owned);
    if (!owned) SetShown(comingSoon.Get(), false);
    if (engine::Button* button = btn.Get()) button->SetInteractable(owned);
}

}  // namespace Kelmor_Game::UI::Skins
