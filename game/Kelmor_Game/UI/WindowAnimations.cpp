/*
 * Opens and closes a pop-up panel by tweening its backdrop and scale, while locking the player's
 * bastion. ShowWindow starts the tweens and a delayed OnShowed; HideWindow reverses them and
 * leaves the unlocking and deactivation to FinishHide. isShowed guards both and is cleared only at
 * the end of the hide.
 */
#include "game/Kelmor_Game/UI/WindowAnimations.h"

#include "engine/routine/Routines.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"

namespace Kelmor_Game::UI {
namespace {

constexpr float FadeSeconds = 0.5f;
constexpr float ScaleSeconds = 0.4f;
constexpr float ShowedSeconds = 0.5f;
constexpr float HiddenScale = 0.001f;

// Does nothing in a scene without a current level or a player bastion.
void LockPlayer(bool locked) {
    Template::Managers::LevelManager* level = Template::Managers::GameManager::CurrentLevel();
    if (Gameplay::Bastion* player = level ? level->Player() : nullptr) player->SetLocker(locked);
}

}  // namespace

void WindowAnimations::Awake() {
    if (engine::Image* backdrop = background.Get()) {
        backdrop->raycastTarget = false;
        backdrop->SetAlpha(0.0f);
    }
    if (engine::Transform* panel = window.Get()) panel->SetLocalScale(engine::Vector3(0.0f));
}

void WindowAnimations::ShowWindow() {
    // Also ignores a show during the hide animation, since isShowed is still true then.
    if (isShowed) return;
    // Activation comes before the tweens: if it wakes the object for the first time, Awake resets
    // alpha and scale, and the tweens then start from those values.
    GetGameObject().SetActive(true);
    engine::Image* backdrop = background.Get();
    engine::Transform* panel = window.Get();
    if (panel) engine::Tweens::Kill(*panel);
    if (backdrop) engine::Tweens::Kill(*backdrop);
    LockPlayer(true);
    if (backdrop) {
        backdrop->raycastTarget = true;
        engine::UiTweens::Fade(*backdrop, alpha, FadeSeconds).SetLink(backdrop->GetGameObject());
    }
    if (panel) engine::TransformTweens::Scale(*panel, 1.0f, ScaleSeconds).SetLink(panel->GetGameObject());
    isShowed = true;
    OnShow.Invoke();
    engine::Routines::Start(*this, FireShowed());
}

engine::Routine WindowAnimations::FireShowed() {
    co_await engine::WaitForSeconds(ShowedSeconds);
    OnShowed.Invoke();
}

void WindowAnimations::HideWindow(bool unblock) {
    if (!isShowed) return;
    engine::Image* backdrop = background.Get();
    engine::Transform* panel = window.Get();
    if (backdrop) {
        backdrop->raycastTarget = false;
        engine::Tweens::Kill(*backdrop);
        engine::UiTweens::Fade(*backdrop, 0.0f, FadeSeconds).SetLink(backdrop->GetGameObject());
    }
    if (panel) {
        engine::Tweens::Kill(*panel);
        engine::TransformTweens::Scale(*panel, HiddenScale, ScaleSeconds).SetLink(panel->GetGameObject());
    }
    OnHide.Invoke();
    // Cancels an OnShowed still pending, as when the panel is closed 0.2 s after opening. It must
    // precede the next line, or it would stop FinishHide as well.
    engine::Routines::StopAll(*this);
    engine::Routines::Start(*this, FinishHide(unblock));
}

engine::Routine WindowAnimations::FinishHide(bool unblock) {
    co_await engine::WaitForSeconds(ScaleSeconds);
    // Without unblock the bastion stays locked after the panel has gone, and OnOffLocker is not
    // called.
    if (unblock) {
        LockPlayer(false);
        OnOffLocker();
    }
    isShowed = false;
    GetGameObject().SetActive(false);
}

}  // namespace Kelmor_Game::UI
