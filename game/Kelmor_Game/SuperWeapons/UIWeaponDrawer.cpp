#include "game/Kelmor_Game/SuperWeapons/UIWeaponDrawer.h"

namespace Kelmor_Game::SuperWeapons {

void UIWeaponDrawer::Start() {
    const SuperWeaponManager* source = manager.Get();
    if (!source) return;
    weapons = source->GetWeapons();
    weaponsCount = static_cast<int>(weapons.size());
    DrawPages(CalcPages(weaponsCount));
}

void UIWeaponDrawer::OnSkinDrawed(int id, engine::GameObject&, UI::UIChangeButton& changeBtn) {
    if (id >= weaponsCount) {
        if (engine::Button* button = changeBtn.btn.Get()) button->SetInteractable(false);
        changeBtn.ActiveComingSoon();
        changeBtn.SetSprite(std::nullopt);
        return;
    }
    changeBtn.CheckLock();
    changeBtn.SetSprite(weapons[static_cast<size_t>(id)].Icon());
    items.emplace_back(&changeBtn);
}

}  // namespace Kelmor_Game::SuperWeapons
