#include "game/Kelmor_Game/UI/Chests/UIChestsOpener.h"

#include "engine/routine/Routines.h"
#include "engine/routine/Waits.h"
#include "engine/scene/Templates.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/Analytics/AnalyticsManager.h"
#include "game/Kelmor_Game/UI/Chests/ChestOpener.h"
#include "game/Kelmor_Game/UI/Chests/ChestsGenerator.h"
#include "game/Kelmor_Game/UI/Chests/UIChestItem.h"
#include "game/Kelmor_Game/UI/UIKeyCounter.h"
#include "game/Kelmor_Game/UI/detail/ShowObject.h"
#include "game/Kelmor_Game/detail/ArmyStore.h"
#include "game/Template/Managers/UIManager.h"

namespace Kelmor_Game::UI::Chests {

using Analytics::AnalyticsManager;
using Template::Scriptable::Prefs;

namespace {

using Kelmor_Game::UI::detail::SetShown;

constexpr int AllChests = 9;
constexpr int VideoKeys = 2;

bool VideoReady() {
    const AnalyticsManager* ads = AnalyticsManager::Instance();
    return ads && ads->RewardedIsReady();
}

}  // namespace

void UIChestsOpener::Start() {
    if (ChestsGenerator* room = generator.Get())
        room->OnOpenChest +=
            Template::Tweaks::Event<KeyChest&>::Listener::Bind<&UIChestsOpener::OnOpen>(*this);
    GetTransform().SetLocalScale(engine::Vector3(1.0f));
    if (AnalyticsManager* ads = AnalyticsManager::Instance())
        ads->_onRewardedLoaded +=
            Template::Tweaks::Event<>::Listener::Bind<&UIChestsOpener::UpdateGetKeysButton>(*this);
    UpdateGetKeysButton();
}

void UIChestsOpener::UpdateGetKeysButton() {
    if (engine::Button* button = getKeysButton.Get()) button->SetInteractable(VideoReady());
}

void UIChestsOpener::OnOpen(KeyChest& chest) {
    engine::RectTransform* parent = cards.Get();
    const ChestOpener* taps = opener.Get();
    engine::GameObject* card =
        parent ? engine::Templates::Spawn(chestItem, *parent, engine::Vector3(0.0f), engine::math::Identity())
               : nullptr;
    if (card && taps && taps->GetCamera()) {
        const engine::Vector3 screen = taps->GetCamera()->WorldToScreenPoint(chest.GetTransform().Position());
        engine::Vector2 local{0.0f};
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, {screen.x, screen.y},
                                                                         local);
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&card->GetTransform()))
            rect->SetAnchoredPosition(local);
    }
    if (card) {
        card->SetActive(true);
        if (UIChestItem* item = card->GetComponent<UIChestItem>()) {
            item->opener = opener;
            item->Init(chest.GetRewardType());
        }
    }
    OpenBuyBtn();
}

void UIChestsOpener::CancelNoThanks() {
    engine::Routines::Stop(noThanksLater);
    noThanksLater = {};
}

engine::Routine UIChestsOpener::ShowNoThanksLater() {
    co_await engine::WaitForSeconds(noThanksDelay);
    SetShown(noThanks, true);
}

void UIChestsOpener::OpenBuyBtn() {
    const ChestsGenerator* room = generator.Get();
    const int opened = room ? room->opened() : 0;
    if (Kelmor_Game::detail::StoredInt(Prefs::KeysCount) > 0 || opened >= AllChests) {
        if (opened >= AllChests) {
            SetShown(next, true);
            SetShown(noThanks, false);
            SetShown(buyKeys, false);
            SetShown(counter, false);
            CancelNoThanks();
        } else {
            SetShown(counter, true);
        }
        return;
    }
    CancelNoThanks();
    SetShown(buyKeys, true);
    UpdateGetKeysButton();
    SetShown(counter, false);
    noThanksLater = engine::Routines::Start(*this, ShowNoThanksLater());
}

void UIChestsOpener::GetKeys() {
    AnalyticsManager* ads = AnalyticsManager::Instance();
    if (!ads || !ads->RewardedIsReady()) return;
    reciveAd = false;
    if (engine::Button* button = getKeysButton.Get()) button->SetInteractable(false);
    const engine::Handle<UIChestsOpener> self = this;
    ads->ShowRewardedAndInvokeCallbacks(
        "GET_KEYS",
        [self] {
            if (UIChestsOpener* room = self.Get()) room->reciveAd = true;
        },
        [self] {
            if (UIChestsOpener* room = self.Get()) room->OnRewardHidden();
        });
}

void UIChestsOpener::OnRewardHidden() {
    if (reciveAd) {
        Kelmor_Game::detail::AddToStored(Prefs::KeysCount, VideoKeys);
        if (const ChestsGenerator* room = generator.Get())
            if (UIKeyCounter* keys = room->counter.Get())
                for (int slot = 0; slot < VideoKeys; ++slot) keys->AnimateKey(slot);
        Kelmor_Game::detail::SaveStore();
        SetShown(noThanks, false);
        SetShown(buyKeys, false);
        SetShown(counter, true);
        reciveAd = false;
        CancelNoThanks();
    } else {
        CancelNoThanks();
        SetShown(noThanks, true);
        SetShown(buyKeys, false);
    }
    if (Kelmor_Game::detail::StoredInt(Prefs::KeysCount) <= 0) {
        SetShown(buyKeys, true);
        UpdateGetKeysButton();
    }
}

void UIChestsOpener::Leave(engine::GameObject* button) {
    // The room's row marks keys it animated as added; none may be counted again on the way out.
    if (UIKeyCounter* keys = UIKeyCounter::Instance()) keys->isKeyAdded = false;
    Template::Managers::UIManager* ui = Template::Managers::UIManager::Instance();
    if (!ui) return;
    engine::Button* pressed = button ? button->GetComponentInChildren<engine::Button>() : nullptr;
    ui->NextAds(pressed);
}

void UIChestsOpener::NoThanks() {
    Kelmor_Game::detail::SetStored(Prefs::KeysCount, 0);
    Kelmor_Game::detail::SaveStore();
    Leave(noThanks.Get());
}

void UIChestsOpener::Next() {
    Leave(next.Get());
}

}  // namespace Kelmor_Game::UI::Chests
