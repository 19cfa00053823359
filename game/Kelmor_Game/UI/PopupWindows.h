#pragma once

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Kelmor_Game::UI {

class PrivacyWindowAnimations;
class RateUsWindow;
class WindowAnimations;

/// The pop-up panels of the level canvas, built in the game's look.
class PopupWindows {
public:
    /// The privacy notice, which is also the options panel: policy link, sound, vibration
    /// and language options, and the accept button.
    static PrivacyWindowAnimations& BuildPrivacyWindow(engine::RectTransform& canvas);
    /// The rate-the-game panel with five stars.
    static RateUsWindow& BuildRateUsWindow(engine::RectTransform& canvas);
    /// The blocking notice shown while there is no network connection.
    static WindowAnimations& BuildNoConnectionWindow(engine::RectTransform& canvas);
    /// Adds the three panels to a level canvas, over what it already shows, with the
    /// connectivity check that joins the scene's initialiser.
    static void AddTo(engine::RectTransform& canvas);
};

}  // namespace Kelmor_Game::UI
