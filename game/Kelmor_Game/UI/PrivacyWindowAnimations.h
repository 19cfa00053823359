#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "game/Kelmor_Game/UI/WindowAnimations.h"

namespace Localization {
class LocalizedText;
}

namespace Kelmor_Game::UI {

/// The privacy-notice panel: hidden until the consent step or the options button shows it;
/// its accept button goes to AnalyticsManager::AcceptButton.
class PrivacyWindowAnimations : public WindowAnimations {
public:
    /// The privacy panel of the scene, set when it wakes.
    static PrivacyWindowAnimations* Instance() { return instance.Get(); }

    /// The panel's texts.
    std::vector<engine::Handle<Localization::LocalizedText>> texts;

    /// Shows every text of the panel in the language in use.
    void UpdateLocalization();
    /// Opens the privacy-policy page (a setting) in the system browser.
    void OpenURL();

protected:
    void Awake() override;
    /// Releases the lock, then forgets the press that closed the panel, so it is not taken as aiming.
    void OnOffLocker() override;

private:
    static engine::Handle<PrivacyWindowAnimations> instance;
};

}  // namespace Kelmor_Game::UI
