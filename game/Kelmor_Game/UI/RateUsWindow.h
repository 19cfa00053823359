#pragma once
#include <array>
#include <chrono>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace Kelmor_Game::UI {

/// The rate-the-game panel: five stars, a rate button and a close button. It shows at most
/// three times, never before three levels are completed and never twice within 24 hours;
/// after a rating it never shows again.
class RateUsWindow : public engine::Behaviour {
public:
    using CallbackAction = std::function<void()>;
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    /// The rate panel of the scene, set when it wakes.
    static RateUsWindow* Instance() { return instance.Get(); }
    /// Where "now" comes from (the system clock unless set; empty goes back to it).
    static void SetClock(Clock clock);

    /// A full-screen touch blocker shown while the panel is open.
    engine::Handle<engine::GameObject> raycastBlocker;
    /// The panel the show and hide animations play on; activated when shown.
    engine::Handle<engine::Transform> windowAnimation;
    /// The hint shown when rating before any star is chosen.
    engine::Handle<engine::GameObject> tipGM;
    /// The star that bounces together with the hint.
    engine::Handle<engine::Transform> star5Animation;
    engine::Handle<engine::Button> rateButton;
    engine::Handle<engine::Button> closeButton;
    /// The stars, first to fifth.
    std::array<engine::Handle<engine::Image>, 5> starsImages;
    /// The number of stars chosen.
    int starsCount = 0;
    /// The colour of an unchosen star, read from the first star when the panel wakes.
    engine::Color defaultStarColor{1.0f};
    /// Invoked once when the panel closes.
    CallbackAction onCloseAction;

    /// Whether the panel may be shown now.
    bool ShowRateUsWindow() const;
    /// Shows the panel if allowed and remembers `callback`; returns whether it was shown.
    bool ShowRateUsWindow(CallbackAction callback);
    /// A star button (1 to 5).
    void StarWasPressed(int starIndex);
    void RateUsButtonPressed();
    void CloseRateUsWindow();
    /// The panel is not offered again.
    void SetShowRateWindowFalse();

protected:
    void Awake() override;

private:
    void PlayShow();
    void PlayHide();
    void OpenStorePage() const;

    static engine::Handle<RateUsWindow> instance;
};

}  // namespace Kelmor_Game::UI
