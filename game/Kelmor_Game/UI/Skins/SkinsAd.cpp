#include "game/Kelmor_Game/UI/Skins/SkinsAd.h"

#include "engine/tween/TransformTweens.h"
#include "game/Analytics/AnalyticsManager.h"

namespace Kelmor_Game::UI::Skins {

using Analytics::AnalyticsManager;

namespace {

using Listener = Template::Tweaks::Event<>::Listener;

constexpr float GrowSeconds = 0.5f;

}  // namespace

void SkinsAd::Start() {
    Refresh();
    if (AnalyticsManager* ads = AnalyticsManager::Instance())
        ads->_onRewardedLoaded += Listener::Bind<&SkinsAd::Refresh>(*this);
}

void SkinsAd::OnDestroy() {
    if (AnalyticsManager* ads = AnalyticsManager::Instance())
        ads->_onRewardedLoaded -= Listener::Bind<&SkinsAd::Refresh>(*this);
}

BastionSkinsManager* SkinsAd::Manager() const {
    const UISkinsDawer* list = drawer.Get();
    return list && list->manager ? list->manager.Get() : BastionSkinsManager::Instance();
}

void SkinsAd::Refresh() {
    const BastionSkinsManager* owner = Manager();
    const AnalyticsManager* ads = AnalyticsManager::Instance();
    const bool left = owner && !owner->notOpened.empty();
    if (engine::Button* button = randomSkinButton.Get()) button->SetInteractable(left && ads && ads->RewardedIsReady());
    if (engine::GameObject* shown = offer.Get()) shown->SetActive(left);
    if (engine::GameObject* note = allOwned.Get()) note->SetActive(!left);
}

void SkinsAd::AddSkin() {
    const BastionSkinsManager* owner = Manager();
    if (!owner || owner->notOpened.empty()) return;
    reciveAd = false;
    if (engine::Button* button = randomSkinButton.Get()) button->SetInteractable(false);
    AnalyticsManager* ads = AnalyticsManager::Instance();
    if (!ads) return;
    const engine::Handle<SkinsAd> self = this;
    ads->ShowRewardedAndInvokeCallbacks(
        "GET_SKIN",
        [self] {
            if (SkinsAd* ad = self.Get()) ad->reciveAd = true;
        },
        [self] {
            if (SkinsAd* ad = self.Get()) ad->OnRewardHidden();
        });
}

void SkinsAd::OnRewardHidden() {
    if (reciveAd) GiveSkin();
    reciveAd = false;
    Refresh();
}

void SkinsAd::GiveSkin() {
    BastionSkinsManager* owner = Manager();
    const int won = owner ? owner->NotUsedSkinID() : -1;
    if (won < 0) return;
    owner->AddSkin(won, true);
    wonSkin = won;
    if (UISkinsDawer* list = drawer.Get()) list->UpdateItems();
    engine::GameObject* panel = congratsWindow.Get();
    if (!panel) return;
    if (engine::RawImage* picture = icon.Get())
        picture->texture = owner->skinsList[static_cast<size_t>(won)].rnTexture;
    panel->GetTransform().SetLocalScale(engine::Vector3(0.0f));
    panel->SetActive(true);
    engine::TransformTweens::Scale(panel->GetTransform(), 1.0f, GrowSeconds).SetLink(*panel);
}

void SkinsAd::WearWon() {
    if (SkinsWindow* window = skins.Get(); window && wonSkin >= 0) window->ChangeSkin(wonSkin);
    if (UISkinsDawer* list = drawer.Get()) list->UpdateSelect();
    if (engine::GameObject* panel = congratsWindow.Get()) panel->SetActive(false);
}

}  // namespace Kelmor_Game::UI::Skins
