/*
 * Registers the scene's privacy panel on waking, hides it, and opens the policy page on request.
 */
#include "game/Kelmor_Game/UI/PrivacyWindowAnimations.h"

#include "engine/platform/UrlOpener.h"
#include "game/Analytics/ServicesSettings.h"

namespace Kelmor_Game::UI {

engine::Handle<PrivacyWindowAnimations> PrivacyWindowAnimations::instance;

void PrivacyWindowAnimations::Awake() {
    WindowAnimations::Awake();
    // Stored before the object is switched off, so Instance can find the hidden panel.
    instance = this;
    GetGameObject().SetActive(false);
}

void PrivacyWindowAnimations::OpenURL() {
    engine::UrlOpener::Open(Analytics::ServicesSettings::Get().privacyPolicyUrl);
}

}  // namespace Kelmor_Game::UI
