#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace Kelmor_Game::UI {

/// The show and hide of every pop-up panel: a dimmed backdrop fades in and catches touches,
/// the panel scales up from nothing, and while it is open the player's bastion ignores aiming.
class WindowAnimations : public engine::Behaviour {
public:
    /// The full-screen backdrop; it blocks touches only while the panel is open.
    engine::Handle<engine::Image> background;
    /// The panel that scales.
    engine::Handle<engine::Transform> window;
    /// The backdrop's opacity when open.
    float alpha = 0.9f;
    /// Fired when showing starts.
    engine::UiEvent OnShow;
    /// Fired 0.5 s after showing started, unless a hide came first.
    engine::UiEvent OnShowed;
    /// Fired when hiding starts.
    engine::UiEvent OnHide;
    /// True from ShowWindow until the hide animation has finished.
    bool isShowed = false;

    /// Opens the panel and locks aiming; nothing while it is open.
    void ShowWindow();
    /// Closes the panel; with `unblock` the aiming lock is released when the animation ends.
    /// Nothing while it is closed.
    void HideWindow(bool unblock);

protected:
    /// The wake step: transparent backdrop that lets touches through, panel at scale 0.
    void Awake() override;
    /// Called after a hide that released the aiming lock.
    virtual void OnOffLocker() {}

private:
    engine::Routine FireShowed();
    engine::Routine FinishHide(bool unblock);
};

}  // namespace Kelmor_Game::UI
