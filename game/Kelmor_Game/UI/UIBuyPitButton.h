#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "game/Template/Managers/InitObject.h"

namespace Kelmor_Game::UI {

/// Grows the merge board for a rewarded video; shown only while the board offers it and the
/// camera is in its merge view.
class UIBuyPitButton : public Template::Managers::InitObject {
public:
    /// Follows the video offer, then the board's offer and the camera's view.
    void StartObject() override;
    /// `sizeUpButton` takes taps exactly when a rewarded video is ready.
    void UpdateButton();
    /// Shows the button exactly while the offer stands and the camera shows the board.
    void ChangeButtonStatus();
    /// Bound to `sizeUpButton`: shows the video.
    void Buy();
    /// The rewarded video granted its reward.
    void OnRewardRecieved();
    /// The rewarded video closed.
    void OnRewardHidden();
    /// Opens the next pit size and withdraws the offer.
    void Open();

    /// The extension button's object.
    engine::Handle<engine::GameObject> button;
    /// The button the player presses.
    engine::Handle<engine::Button> sizeUpButton;
    /// The rewarded video granted its reward.
    bool reciveAd = false;

private:
    engine::Routine WaitForBoardAndCamera();
};

}  // namespace Kelmor_Game::UI
