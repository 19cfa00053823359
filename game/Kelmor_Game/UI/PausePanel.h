#pragma once
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/Template/Managers/UIManager.h"

namespace engine {
class RectTransform;
}

namespace Kelmor_Game::UI {

/// The pause of a level: Escape (a phone's back button) stops the game's clock, pauses what
/// sounds and drops the aim in progress without shooting; Escape, back or Resume go on where
/// the game stood. Quit ends the game the way the window's close button does, saving first.
class PausePanel : public engine::Behaviour {
public:
    /// Builds the hidden panel on `canvas`; its options button opens `ui`'s options.
    static PausePanel& AddTo(engine::RectTransform& canvas, Template::Managers::UIManager& ui);

    /// Pauses the game and shows the panel (nothing when already paused).
    void Open();
    /// Hides the panel and lets the game run on as it was (nothing when not paused).
    void Close();
    /// Leaves the pause for the options, which run on the game's clock.
    void OpenOptions();
    /// Ends the game: the engine's quit saves the progress, as the close button's does.
    void Quit();
    /// True while the game is paused by this panel.
    bool IsOpen() const { return open; }

    /// The panel shown while paused.
    engine::Handle<engine::GameObject> panel;
    /// The level's screens, which open the options.
    engine::Handle<Template::Managers::UIManager> ui;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void PauseSounds();
    void ResumeSounds();
    static void CancelAim();

    bool open = false;
    float timeScale = 1.0f;
    /// The sources this pause stopped, and the buffer that finds them, kept between pauses.
    std::vector<engine::Handle<engine::AudioSource>> silenced;
    std::vector<engine::AudioSource*> found;
};

}  // namespace Kelmor_Game::UI
