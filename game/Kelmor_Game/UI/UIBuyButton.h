#pragma once
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/Template/Managers/InitObject.h"

namespace Kelmor_Game::UI {

/// Buys a level-1 archer for coins, or for a rewarded video when the coins fall short.
class UIBuyButton : public Template::Managers::InitObject {
public:
    /// The purchase button of the current scene.
    static UIBuyButton* Instance() { return instance.Get(); }

    /// Publishes the button and follows the board and the video offer, shown or hidden; a shown
    /// button refreshes two frames later, once the army is restored.
    void StartObject() override;
    /// Refreshes the label and whether the button takes taps.
    void UpdateButton();
    /// Bound to the button.
    void OnClicked();
    /// Refresh on a change of language.
    void UpdateTextInt(int lang);
    /// The rewarded video granted its reward.
    void OnRewardRecieved();
    /// The rewarded video closed.
    void OnRewardHidden();

    /// The button.
    engine::Handle<engine::Button> _button;
    /// Its rich-text label.
    engine::Handle<engine::TextLabel> text;
    /// The rewarded video granted its reward.
    bool _reciveAd = false;

protected:
    /// A button shown again refreshes at once: the board or the offer may have changed meanwhile.
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Routine RefreshOnceRestored();

    bool started = false;

    static engine::Handle<UIBuyButton> instance;
};

}  // namespace Kelmor_Game::UI
