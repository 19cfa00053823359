#pragma once

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Kelmor_Game::UI {

class PrivacyWindowAnimations;
class RateUsWindow;
class WindowAnimations;

/// The pop-up panels of the level canvas, built in the game's look, and the level canvas
/// template ("LevelCanvas") that carries them with the connectivity check.
class PopupWindows {
public:
    /// The template name of the level canvas.
    static constexpr const char* LevelCanvasTemplate = "LevelCanvas";

    /// The privacy notice, which is also the options panel: policy link, sound, vibration
    /// and language options, and the accept button.
    static PrivacyWindowAnimations& BuildPrivacyWindow(engine::RectTransform& canvas);
    /// The rate-the-game panel with five stars.
    static RateUsWindow& BuildRateUsWindow(engine::RectTransform& canvas);
    /// The blocking notice shown while there is no network connection.
    static WindowAnimations& BuildNoConnectionWindow(engine::RectTransform& canvas);
    /// The level canvas: a screen canvas with the three panels and the connectivity check.
    static engine::GameObject& BuildLevelCanvas();
    /// Registers the level canvas template.
    static void RegisterTemplates();
};

}  // namespace Kelmor_Game::UI
