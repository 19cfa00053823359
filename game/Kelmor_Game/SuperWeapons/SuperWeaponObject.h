#pragma once
#include <string>

#include "engine/ui/SpriteId.h"

namespace Kelmor_Game::SuperWeapons {

/// One super weapon of the list in the weapons data file; its id is its place in the list.
struct SuperWeaponObject {
    /// Text-table key of the weapon's name.
    std::string weaponName;
    /// Text-table key of what the weapon does.
    std::string description;
    /// The bullet id it shoots.
    int weaponPoolID = 0;
    /// Template of the weapon in the archer's hand; empty for none.
    std::string inHandModel;
    /// Template of the weapon's effect; empty for none.
    std::string effectModel;
    /// The picture on its button, drawn in code.
    engine::SpriteId icon = engine::SpriteId::White;

    /// The picture on its button.
    engine::SpriteId Icon() const { return icon; }
};

}  // namespace Kelmor_Game::SuperWeapons
