#pragma once
#include "engine/core/Handle.h"
#include "game/Kelmor_Game/UI/Skins/BastionSkinsManager.h"
#include "game/Kelmor_Game/UI/UIPageDrawer.h"

namespace Kelmor_Game::UI::Skins {

/// The skins window's list: one button per skin with its rendered picture, locked while the
/// skin is not owned, the places after the last skin marked as coming soon.
class UISkinsDawer : public UIPageDrawer {
public:
    /// The player bastion's skins, taken when the list starts.
    engine::Handle<BastionSkinsManager> manager;

    /// Marks the worn skin's button, and only it.
    void UpdateSelect() override;

protected:
    void Start() override;
    void OnSkinDrawed(int id, engine::GameObject& btn, UIChangeButton& changeBtn) override;

private:
    int SkinCount() const;
};

}  // namespace Kelmor_Game::UI::Skins
