#include "game/Kelmor_Game/UI/Skins/UISkinsDawer.h"

namespace Kelmor_Game::UI::Skins {

void UISkinsDawer::Start() {
    manager = BastionSkinsManager::Instance();
    BastionSkinsManager* skins = manager.Get();
    if (!skins) return;
    skins->LoadSkins();
    DrawPages(CalcPages(SkinCount()));
}

int UISkinsDawer::SkinCount() const {
    const BastionSkinsManager* skins = manager.Get();
    return skins ? static_cast<int>(skins->skinsList.size()) : 0;
}

void UISkinsDawer::OnSkinDrawed(int id, engine::GameObject&, UIChangeButton& changeBtn) {
    if (id >= SkinCount()) {
        if (engine::Button* button = changeBtn.btn.Get()) button->SetInteractable(false);
        changeBtn.ActiveComingSoon();
        changeBtn.SetTexture(nullptr);
        return;
    }
    changeBtn.CheckLock();
    changeBtn.SetTexture(manager->skinsList[static_cast<size_t>(id)].rnTexture);
    items.emplace_back(&changeBtn);
}

void UISkinsDawer::UpdateSelect() {
    const BastionSkinsManager* skins = manager.Get();
    const int worn = skins ? skins->currentSkin() : -1;
    for (size_t i = 0; i < items.size(); ++i)
        if (UIChangeButton* item = items[i].Get()) item->Select(static_cast<int>(i) == worn);
}

}  // namespace Kelmor_Game::UI::Skins
