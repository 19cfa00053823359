#include "game/Kelmor_Game/UI/RateUsWindow.h"

#include <spdlog/spdlog.h>

#include "engine/platform/UrlOpener.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Analytics/AnalyticsManager.h"
#include "game/Analytics/ServicesSettings.h"
#include "game/Kelmor_Game/UI/RateUsTime.h"
#include "game/Template/Managers/GameManager.h"

namespace Kelmor_Game::UI {

using Analytics::ServicesSettings;
using Template::Managers::GameManager;
using Template::Scriptable::Prefs;

engine::Handle<RateUsWindow> RateUsWindow::instance;

namespace {

constexpr int MaxShowings = 3;
constexpr int LevelsBeforeFirstShowing = 2;
constexpr auto TimeBetweenShowings = std::chrono::hours(24);
constexpr float ShowSeconds = 0.35f;
constexpr float HideSeconds = 0.25f;

// A function-local static is built on first use, so the clock can be set or read even while other
// globals are still being initialised.
RateUsWindow::Clock& CurrentClock() {
    static RateUsWindow::Clock clock;
    return clock;
}

std::chrono::system_clock::time_point Now() {
    // An empty std::function tests false, which is how an unset or cleared clock falls back to the
    // system one.
    return CurrentClock() ? CurrentClock()() : std::chrono::system_clock::now();
}

}  // namespace

void RateUsWindow::SetClock(Clock clock) {
    CurrentClock() = std::move(clock);
}

void RateUsWindow::Awake() {
    instance = this;
    // The first star must still carry its unchosen colour here, because StarWasPressed paints
    // every unlit star with this value.
    if (engine::Image* first = starsImages[0].Get()) defaultStarColor = first->color;
}

bool RateUsWindow::ShowRateUsWindow() const {
    if (!GameManager::HasStore()) return false;
    Template::Scriptable::AbstractSavesDataObject& store = GameManager::Store();
    if (store.GetPref(Prefs::HideRateUsWindow).AsBool()) return false;
    if (store.GetPref(Prefs::RateUsWindowShowTimes).AsInt() >= MaxShowings) return false;
    if (GameManager::currentLevelNumber() <= LevelsBeforeFirstShowing) return false;
    const std::string previous = store.GetPref(Prefs::PreviousRateUsWindowShowTime).AsString();
    if (previous.empty()) return true;
    const std::optional<RateUsTime::TimePoint> shown = RateUsTime::FromStored(previous);
    if (!shown) {
        spdlog::warn("the stored time of the last rate panel \"{}\" is not a number; the panel shows",
                     previous);
        return true;
    }
    return Now() - *shown >= TimeBetweenShowings;
}

bool RateUsWindow::ShowRateUsWindow(CallbackAction callback) {
    if (!ShowRateUsWindow()) return false;
    if (engine::GameObject* blocker = raycastBlocker.Get()) blocker->SetActive(true);
    PlayShow();
    Template::Scriptable::AbstractSavesDataObject& store = Template::Managers::GameManager::Store();
    store.SetPref(Prefs::PreviousRateUsWindowShowTime, RateUsTime::ToStored(Now()));
    store.SetPref(Prefs::RateUsWindowShowTimes, store.GetPref(Prefs::RateUsWindowShowTimes).AsInt() + 1);
    onCloseAction = std::move(callback);
    return true;
}

void RateUsWindow::StarWasPressed(int starIndex) {
    starsCount = starIndex;
    if (engine::GameObject* tip = tipGM.Get()) tip->SetActive(false);
    for (size_t i = 0; i < starsImages.size(); ++i) {
        engine::Image* star = starsImages[i].Get();
        if (!star) continue;
        // The index is zero-based and starIndex is a count: 3 lights indices 0 to 2 and returns 3
        // and 4 to the default, so a lower choice also unlights stars.
        star->color = static_cast<int>(i) < starIndex ? engine::Color(1.0f) : defaultStarColor;
    }
}

void RateUsWindow::RateUsButtonPressed() {
    if (starsCount == 0) {
        if (engine::GameObject* tip = tipGM.Get()) tip->SetActive(true);
        if (engine::Transform* star = star5Animation.Get()) {
            // An earlier bounce is ended first, so repeated presses do not stack punches on one
            // scale.
            engine::Tweens::Kill(*star, true);
            engine::TransformTweens::PunchScale(*star, engine::Vector3(0.35f), 0.5f, 6)
                .SetLink(star->GetGameObject());
        }
        return;
    }
    // The desktop build takes the path of the phone platform its settings name.
    const bool opensStore =
        ServicesSettings::Get().platform == ServicesSettings::Platform::IOS || starsCount == 5;
    // With iOS in the settings every rating opens the page; otherwise 5 does, while 1 to 4 only
    // close the panel and retire it.
    if (opensStore) OpenStorePage();
    SetShowRateWindowFalse();
    CloseRateUsWindow();
    // The close callback has already run by now, since CloseRateUsWindow calls it directly.
    Analytics::AnalyticsManager::OnRateUsPressed(starsCount);
}

void RateUsWindow::OpenStorePage() const {
    // Phones open their store app; a desktop build has only the web page.
    engine::UrlOpener::Open(ServicesSettings::Get().desktopStorePage);
}

void RateUsWindow::CloseRateUsWindow() {
    // The panel stays visible while it shrinks, so its buttons are switched off at once to refuse
    // a second press.
    if (engine::Button* rate = rateButton.Get()) rate->SetInteractable(false);
    if (engine::Button* close = closeButton.Get()) close->SetInteractable(false);
    if (engine::GameObject* blocker = raycastBlocker.Get()) blocker->SetActive(false);
    PlayHide();
    // The action is moved out before it is called, so closing again, even from inside the
    // callback, cannot run it twice. It runs as the hide animation starts, not when it ends.
    if (CallbackAction action = std::exchange(onCloseAction, nullptr)) action();
}

void RateUsWindow::SetShowRateWindowFalse() {
    Template::Managers::GameManager::Store().SetPref(Prefs::HideRateUsWindow, true);
}

void RateUsWindow::PlayShow() {
    engine::Transform* panel = windowAnimation.Get();
    if (!panel) return;
    panel->GetGameObject().SetActive(true);
    if (engine::Button* rate = rateButton.Get()) rate->SetInteractable(true);
    if (engine::Button* close = closeButton.Get()) close->SetInteractable(true);
    // A hide still in progress would fight over the scale and finally deactivate the reopened
    // panel, so it is removed before the new start scale is set.
    engine::Tweens::Kill(*panel);
    panel->SetLocalScale(engine::Vector3(0.6f, 0.6f, 1.0f));
    engine::TransformTweens::Scale(*panel, engine::Vector3(1.0f), ShowSeconds)
        .SetEase(engine::Ease::OutBack)
        .SetLink(panel->GetGameObject());
}

void RateUsWindow::PlayHide() {
    engine::Transform* panel = windowAnimation.Get();
    if (!panel) return;
    engine::Tweens::Kill(*panel);
    // The completion runs later, so it holds a handle and looks the object up again instead of
    // keeping a raw pointer.
    engine::Handle<engine::GameObject> panelObject = &panel->GetGameObject();
    engine::TransformTweens::Scale(*panel, engine::Vector3(0.0f, 0.0f, 1.0f), HideSeconds)
        .SetEase(engine::Ease::InBack)
        .SetLink(panel->GetGameObject())
        .OnComplete([panelObject] {
            if (engine::GameObject* object = panelObject.Get()) object->SetActive(false);
        });
}

}  // namespace Kelmor_Game::UI
