#include "game/Kelmor_Game/UI/UIBuyPitButton.h"

#include "engine/routine/Routines.h"
#include "engine/routine/Waits.h"
#include "game/Analytics/AnalyticsManager.h"
#include "game/Kelmor_Game/Merger.h"
#include "game/Kelmor_Game/UI/UIBuyButton.h"
#include "game/Kelmor_Game/UI/UIMoneyDisplay.h"
#include "game/Template/Managers/CameraFollow.h"

namespace Kelmor_Game::UI {

using Analytics::AnalyticsManager;
using Template::CameraFollow;

namespace {
using Listener = Template::Tweaks::Event<>::Listener;
}

void UIBuyPitButton::StartObject() {
    UpdateButton();
    if (AnalyticsManager* ads = AnalyticsManager::Instance()) {
        ads->_onRewardedLoaded += Listener::Bind<&UIBuyPitButton::UpdateButton>(*this);
    }
    engine::Routines::Start(*this, WaitForBoardAndCamera());
}

engine::Routine UIBuyPitButton::WaitForBoardAndCamera() {
    while (!Merger::Instance() || !CameraFollow::Instance()) co_await engine::NextFrame();
    Merger::Instance()->buyButtonActiveChanged += Listener::Bind<&UIBuyPitButton::ChangeButtonStatus>(*this);
    CameraFollow::Instance()->CameraModeChanged += Listener::Bind<&UIBuyPitButton::ChangeButtonStatus>(*this);
    ChangeButtonStatus();
}

void UIBuyPitButton::UpdateButton() {
    const AnalyticsManager* ads = AnalyticsManager::Instance();
    // Without an ads manager the button is disabled, the same as when no video is ready.
    if (engine::Button* pressed = sizeUpButton.Get()) pressed->SetInteractable(ads && ads->RewardedIsReady());
}

void UIBuyPitButton::ChangeButtonStatus() {
    const Merger* board = Merger::Instance();
    const CameraFollow* follow = CameraFollow::Instance();
    const bool shown =
        board && follow && board->buyButtonActive && follow->GetMode() == CameraFollow::CameraMode::Merge;
    if (engine::GameObject* object = button.Get()) object->SetActive(shown);
}

void UIBuyPitButton::Buy() {
    // The flag from an earlier video is cleared here, as OnRewardHidden leaves it set; otherwise a
    // later video closed early would still open a pit.
    reciveAd = false;
    if (engine::Button* pressed = sizeUpButton.Get()) pressed->SetInteractable(false);
    AnalyticsManager* ads = AnalyticsManager::Instance();
    if (!ads) return;
    const engine::Handle<UIBuyPitButton> self = this;
    ads->ShowRewardedAndInvokeCallbacks(
        "BUY_EXTENSION",
        [self] {
            if (UIBuyPitButton* button = self.Get()) button->OnRewardRecieved();
        },
        [self] {
            if (UIBuyPitButton* button = self.Get()) button->OnRewardHidden();
        });
}

void UIBuyPitButton::OnRewardRecieved() {
    reciveAd = true;
}

void UIBuyPitButton::OnRewardHidden() {
    UpdateButton();
    // The extension waits for the video to close, and reciveAd tells a rewarded close from an
    // early one.
    if (reciveAd) Open();
}

void UIBuyPitButton::Open() {
    Merger* board = Merger::Instance();
    if (!board) return;
    board->NextPit();
    UpdateButton();
    if (UIMoneyDisplay* coins = UIMoneyDisplay::Instance()) coins->UpdateText();
    // The field must change before the event runs, because ChangeButtonStatus reads it to decide
    // visibility; in the other order the button would stay shown.
    board->buyButtonActive = false;
    board->buyButtonActiveChanged.Run();
    // The buy button depends on whether the board has room, so it is refreshed after NextPit.
    if (UIBuyButton* buy = UIBuyButton::Instance()) buy->UpdateButton();
}

}  // namespace Kelmor_Game::UI
