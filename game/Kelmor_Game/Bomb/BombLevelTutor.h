#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Kelmor_Game/Gameplay/ShootTutorial.h"
#include "game/Template/Managers/InitObject.h"

namespace Kelmor_Game::Bomb {

/// The bomb tutorial's guide: at the fight button the screen darkens around the bomb button
/// and a hint points at it; once the bomb is chosen the screen clears and the hand shows the
/// drag until the player presses.
class BombLevelTutor : public Template::Managers::InitObject {
public:
    /// Seconds the fader takes.
    static constexpr float FadeSeconds = 0.2f;
    /// Opacity of the fader while the hint shows.
    static constexpr float FadedAlpha = 0.9f;

    /// Builds the tutorial level's guide and rules: this component, the bomb tutorial's
    /// rules and the shooting hint with its hand, over the level canvas.
    static void AddToScene();

    /// Listener of the bomb button during the tutorial.
    void BombClick();

    /// The bomb button, its panel shown by the tutorial.
    engine::Handle<engine::GameObject> bombButton;
    /// The arrow button, made non-interactive.
    engine::Handle<engine::GameObject> arrowButton;
    /// The hint pointing at the bomb button.
    engine::Handle<engine::GameObject> tutor;
    /// The fight button.
    engine::Handle<engine::Button> startButton;
    /// The bomb button's button.
    engine::Handle<engine::Button> bombBtn;
    /// The shooting hint, whose hand shows the drag.
    engine::Handle<ShootTutorial> shootTutor;
    /// Darkens the screen while the hint shows.
    engine::Handle<engine::Image> fader;

protected:
    void Start() override;

private:
    void OnFight();
    void ShowBombPanel();
    void Fade(bool dark);
    void ShowHand(bool shown);
    engine::Routine WaitForTheShot();

    int bombListener = -1;
};

}  // namespace Kelmor_Game::Bomb
