#pragma once
#include "engine/core/Handle.h"
#include "game/Kelmor_Game/UI/Skins/SkinsWindow.h"
#include "game/Kelmor_Game/UI/UIChangeButton.h"

namespace Kelmor_Game::UI::Skins {

/// One skin's button: it wears the skin when pressed, and only an owned skin can be pressed.
class UIChangeSkinButton : public UIChangeButton {
public:
    /// The window that wears the skin.
    engine::Handle<SkinsWindow> skins;

    /// Wears this button's skin.
    void ActiveSkin() override;
    /// An owned skin shows its picture and takes taps; another shows the lock and takes none.
    void CheckLock() override;
};

}  // namespace Kelmor_Game::UI::Skins
