#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "game/Kelmor_Game/SuperWeapons/SuperWeaponManager.h"
#include "game/Kelmor_Game/SuperWeapons/SuperWeaponObject.h"
#include "game/Kelmor_Game/UI/UIPageDrawer.h"

namespace Kelmor_Game::SuperWeapons {

/// The weapon window's list: one button per super weapon with its icon, the places after the
/// last weapon marked as coming soon.
class UIWeaponDrawer : public UI::UIPageDrawer {
public:
    /// Where the weapons come from.
    engine::Handle<SuperWeaponManager> manager;
    /// Weapons in the list.
    int weaponsCount = 0;
    /// The weapons, as the manager had them when the list was drawn.
    std::vector<SuperWeaponObject> weapons;

protected:
    void Start() override;
    void OnSkinDrawed(int id, engine::GameObject& btn, UI::UIChangeButton& changeBtn) override;
};

}  // namespace Kelmor_Game::SuperWeapons
