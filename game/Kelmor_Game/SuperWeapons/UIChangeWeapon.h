#pragma once
#include "game/Kelmor_Game/UI/UIChangeButton.h"

namespace Kelmor_Game::SuperWeapons {

/// One button of the weapon window; weapons are not chosen yet, so it has no action of its own.
class UIChangeWeapon : public UI::UIChangeButton {};

}  // namespace Kelmor_Game::SuperWeapons
