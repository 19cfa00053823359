#include "game/Kelmor_Game/UI/PrivacyWindowAnimations.h"

#include "engine/platform/UrlOpener.h"
#include "engine/routine/Routines.h"
#include "engine/routine/Waits.h"
#include "game/Analytics/ServicesSettings.h"
#include "game/Kelmor_Game/Gameplay/Player_Bastion.h"
#include "game/Localization/LocalizationManager.h"
#include "game/Localization/LocalizedText.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"

namespace Kelmor_Game::UI {

engine::Handle<PrivacyWindowAnimations> PrivacyWindowAnimations::instance;

void PrivacyWindowAnimations::Awake() {
    WindowAnimations::Awake();
    // Stored before the object is switched off, so Instance can find the hidden panel.
    instance = this;
    GetGameObject().SetActive(false);
}

namespace {

engine::Routine HideAfter(engine::Handle<engine::GameObject> shown, float seconds) {
    co_await engine::WaitForSecondsRealtime(seconds);
    if (engine::GameObject* alive = shown.Get()) alive->SetActive(false);
}

engine::Routine ClearClickNextFrame(engine::Handle<Gameplay::Player_Bastion> player) {
    co_await engine::NextFrame();
    if (Gameplay::Player_Bastion* alive = player.Get()) alive->cliked = false;
}

}  // namespace

void PrivacyWindowAnimations::OnOffLocker() {
    WindowAnimations::OnOffLocker();
    // The panel's own object goes inactive next, which would end a step of its own; the
    // bastion runs it instead, so the flag is cleared for certain.
    Template::Managers::LevelManager* level = Template::Managers::GameManager::CurrentLevel();
    auto* player = dynamic_cast<Gameplay::Player_Bastion*>(level ? level->Player() : nullptr);
    if (player) engine::Routines::Start(*player, ClearClickNextFrame(player));
}

void PrivacyWindowAnimations::UpdateLocalization() {
    for (const engine::Handle<Localization::LocalizedText>& text : texts) {
        if (Localization::LocalizedText* alive = text.Get())
            alive->OnChangeLang(Localization::LocalizationManager::CurrentLang());
    }
}

void PrivacyWindowAnimations::OpenURL() {
    if (engine::UrlOpener::Open(Analytics::ServicesSettings::Get().privacyPolicyUrl)) return;
    engine::GameObject* shown = browserFailed.Get();
    if (!shown) return;
    // A second tap starts the notice's time again.
    engine::Routines::Stop(notice);
    shown->SetActive(true);
    notice = engine::Routines::Start(*this, HideAfter(browserFailed, NoticeSeconds));
}

}  // namespace Kelmor_Game::UI
