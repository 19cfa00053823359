#pragma once
#include "engine/core/Handle.h"
#include "game/Kelmor_Game/UI/WindowAnimations.h"

namespace Kelmor_Game::UI {

/// The privacy-notice panel: hidden until the consent step or the options button shows it;
/// its accept button goes to AnalyticsManager::AcceptButton.
class PrivacyWindowAnimations : public WindowAnimations {
public:
    /// The privacy panel of the scene, set when it wakes.
    static PrivacyWindowAnimations* Instance() { return instance.Get(); }

    /// Opens the privacy-policy page (a setting) in the system browser.
    void OpenURL();

protected:
    void Awake() override;

private:
    static engine::Handle<PrivacyWindowAnimations> instance;
};

}  // namespace Kelmor_Game::UI
