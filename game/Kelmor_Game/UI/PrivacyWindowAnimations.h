#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/routine/RoutineHandle.h"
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
    /// The notice shown for a few seconds when no browser could be started for the policy.
    engine::Handle<engine::GameObject> browserFailed;
    /// How long that notice stays, in real seconds.
    static constexpr float NoticeSeconds = 3.0f;

    /// Shows every text of the panel in the language in use.
    void UpdateLocalization();
    /// Opens the privacy-policy page (a setting) in the system browser, or says it could not.
    void OpenURL();

protected:
    void Awake() override;
    /// Releases the lock, then forgets the press that closed the panel, so it is not taken as aiming.
    void OnOffLocker() override;

private:
    static engine::Handle<PrivacyWindowAnimations> instance;
    engine::RoutineHandle notice;
};

}  // namespace Kelmor_Game::UI
