#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "game/Kelmor_Game/UI/Skins/SkinsWindow.h"
#include "game/Kelmor_Game/UI/Skins/UISkinsDawer.h"

namespace Kelmor_Game::UI::Skins {

/// A random skin the player does not own yet, for a rewarded video; the prize is shown on a
/// congratulation panel, from which it can be worn at once.
class SkinsAd : public engine::Behaviour {
public:
    /// The congratulation panel.
    engine::Handle<engine::GameObject> congratsWindow;
    /// Shows the new skin's picture on the panel.
    engine::Handle<engine::RawImage> icon;
    /// The list whose locks open when a skin is won.
    engine::Handle<UISkinsDawer> drawer;
    /// The window that wears a won skin.
    engine::Handle<SkinsWindow> skins;
    /// The video button.
    engine::Handle<engine::Button> randomSkinButton;
    /// The offer, and the note that stands in its place once every skin is owned.
    engine::Handle<engine::GameObject> offer;
    engine::Handle<engine::GameObject> allOwned;
    /// The video in progress paid its reward.
    bool reciveAd = false;
    /// The last skin won, or -1.
    int wonSkin = -1;

    /// Bound to the video button: shows a video for a skin, unless every skin is owned.
    void AddSkin();
    /// The video button takes taps exactly when a skin is left to win and a video is ready;
    /// with none left, the note replaces the offer.
    void Refresh();
    /// Wears the skin just won and closes the panel.
    void WearWon();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    BastionSkinsManager* Manager() const;
    void OnRewardHidden();
    void GiveSkin();
};

}  // namespace Kelmor_Game::UI::Skins
