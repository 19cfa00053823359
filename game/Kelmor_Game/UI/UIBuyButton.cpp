#include "game/Kelmor_Game/UI/UIBuyButton.h"

#include <fmt/format.h>

#include "engine/routine/Routines.h"
#include "engine/routine/Waits.h"
#include "game/Analytics/AnalyticsManager.h"
#include "game/Kelmor_Game/CostList.h"
#include "game/Kelmor_Game/Merger.h"
#include "game/Kelmor_Game/detail/ArmyStore.h"
#include "game/Localization/LocalizationManager.h"

namespace Kelmor_Game::UI {

using Analytics::AnalyticsManager;
using Localization::LocalizationManager;
using Template::Scriptable::Prefs;

engine::Handle<UIBuyButton> UIBuyButton::instance;

namespace {

using Listener = Template::Tweaks::Event<>::Listener;
using LanguageListener = LocalizationManager::LanguageEvent::Listener;

// A missing or empty translation falls back to the literal word, so the label always has text
// before its icon.
std::string BuyWord() {
    const std::string* word = LocalizationManager::Word("buy");
    return word && !word->empty() ? *word : std::string("buy");
}

int Price() {
    const CostList* prices = CostList::Instance();
    return prices ? prices->GetCost() : 0;
}

bool VideoReady() {
    const AnalyticsManager* ads = AnalyticsManager::Instance();
    return ads && ads->RewardedIsReady();
}

}  // namespace

void UIBuyButton::StartObject() {
    instance = this;
    started = true;
    if (LocalizationManager* manager = LocalizationManager::Instance())
        manager->OnChangeLanguage += LanguageListener::Bind<&UIBuyButton::UpdateTextInt>(*this);
    // A tutorial may hide the button at start; it still hears the board and the video offer.
    if (Merger* board = Merger::Instance()) {
        board->OnByUnit += Listener::Bind<&UIBuyButton::UpdateButton>(*this);
        board->OnMerge += Listener::Bind<&UIBuyButton::UpdateButton>(*this);
    }
    if (AnalyticsManager* ads = AnalyticsManager::Instance())
        ads->_onRewardedLoaded += Listener::Bind<&UIBuyButton::UpdateButton>(*this);
    if (GetGameObject().ActiveInHierarchy()) engine::Routines::Start(*this, RefreshOnceRestored());
}

void UIBuyButton::OnEnable() {
    if (started) UpdateButton();
}

engine::Routine UIBuyButton::RefreshOnceRestored() {
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    UpdateButton();
}

void UIBuyButton::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
    InitObject::OnDestroy();
}

void UIBuyButton::UpdateButton() {
    Merger* board = Merger::Instance();
    engine::Button* button = _button.Get();
    if (!board || !button) return;
    // A board that sells nothing (the first level's) shows no button to press in vain: its
    // face and shadow go, while this holder stays awake to show them once the board offers.
    const bool sells = board->OffersPurchases();
    for (engine::Transform* part : GetTransform().Children()) part->GetGameObject().SetActive(sells);
    const int price = Price();
    const bool room = board->OffersPurchases() && board->IsCanPlaceUnit();
    const bool shortOfCoins = detail::StoredInt(Prefs::Points) < price;
    std::string label;
    if (room && shortOfCoins) {
        label = BuyWord() + " <sprite=14>";
        button->SetInteractable(VideoReady());
    } else {
        label = fmt::format("{0} {1}<sprite=15>", BuyWord(), price);
        button->SetInteractable(room);
    }
    if (engine::TextLabel* shown = text.Get()) shown->SetText(label);
}

void UIBuyButton::UpdateTextInt(int /*lang*/) {
    UpdateButton();
}

void UIBuyButton::OnClicked() {
    Merger* board = Merger::Instance();
    if (!board || !board->OffersPurchases() || !board->IsCanPlaceUnit()) return;
    if (detail::StoredInt(Prefs::Points) >= Price()) {
        board->AddUnit(false);
        return;
    }
    AnalyticsManager* ads = AnalyticsManager::Instance();
    if (!ads || !ads->RewardedIsReady()) return;
    if (engine::Button* button = _button.Get()) button->SetInteractable(false);
    _reciveAd = false;
    const engine::Handle<UIBuyButton> self = this;
    ads->ShowRewardedAndInvokeCallbacks(
        "BUY_UNIT",
        [self] {
            if (UIBuyButton* button = self.Get()) button->OnRewardRecieved();
        },
        [self] {
            if (UIBuyButton* button = self.Get()) button->OnRewardHidden();
        });
}

void UIBuyButton::OnRewardRecieved() {
    _reciveAd = true;
}

void UIBuyButton::OnRewardHidden() {
    // A video closed without a reward adds nothing. The flag is cleared after use so one reward
    // gives one unit, and the refresh then re-enables the button if it qualifies.
    if (_reciveAd) {
        if (Merger* board = Merger::Instance()) board->AddUnit(true);
        _reciveAd = false;
    }
    UpdateButton();
}

}  // namespace Kelmor_Game::UI
