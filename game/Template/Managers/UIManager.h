#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/Kelmor_Game/SuperWeapons/UIWeaponEnabler.h"
#include "game/Kelmor_Game/UI/UIRouletteChance.h"
#include "game/Template/Managers/InitObject.h"
#include "game/Template/Scriptable/GameDataObject.h"
#include "game/Template/Tweaks/Event.h"
#include "game/Template/Tweaks/UIAnimate.h"

namespace Template::Managers {

/// The screens of a battle level around the fight: level number, tap-to-play hint, input lock,
/// the win and lose screens with their coin badge, and the step that books the result and moves
/// the progress on.
class UIManager : public InitObject {
public:
    /// The level UI of the current scene, or nullptr.
    static UIManager* Instance() { return instance.Get(); }

    /// Shows the level number.
    engine::Handle<engine::TextLabel> levelCount;
    /// The lose screen.
    engine::Handle<engine::GameObject> deathUI;
    /// The win screen.
    engine::Handle<engine::GameObject> winUI;
    /// The coin badge of the result screens, with a label inside.
    engine::Handle<engine::GameObject> coinsAdd;
    /// The tap-to-play hint.
    engine::Handle<Tweaks::UIAnimate> tapToPlay;
    /// The super-weapon unlock panel.
    engine::Handle<Kelmor_Game::SuperWeapons::UIWeaponEnabler> weaponOpener;
    /// Developer button, visible only in developer builds.
    engine::Handle<engine::GameObject> cheatButton;
    /// The next-level button of the win screen.
    engine::Handle<engine::Button> nextBtn;
    /// Full-screen overlay that blocks the level while play is locked.
    engine::Handle<engine::RectTransform> lockerUI;
    /// The key-chest window.
    engine::Handle<engine::GameObject> chestWindow;
    /// Raised when the level is won or lost.
    Tweaks::Event<> OnEnd;
    /// When set, the manager only publishes itself.
    bool instanceOnly = false;
    /// Indices drawn at random since the game started.
    static std::vector<int>& lastLevels();
    /// The win sequence has begun.
    bool winStarted = false;
    /// The win screen's draw of the bonus roulette; without one the plain reward is booked
    /// as the screen shows.
    engine::Handle<Kelmor_Game::UI::UIRouletteChance> roulette;

    /// The win sequence: the result screen follows 2 s later.
    void Win();
    /// The lose sequence: half the reward.
    void Loose();
    /// Shows the level's reward (times its multiplier) in the badge.
    void DrawCoins();
    /// Shows `earned` coins in the badge.
    void DrawCoins(int earned);
    /// Books the result in the store and advances the progress.
    void OnNextButtonCalculations();
    /// Shows the reward (times the multiplier) in the badge, books the result once and saves
    /// the store at once, so leaving loses nothing; the roulette books it as its dial shows.
    void BookReward();
    /// Adds `extra` coins to a reward already booked (a bonus paid later) and saves at once.
    void AddToBookedReward(int extra);
    /// The level's reward times its multiplier, truncated (0 outside a battle level).
    int EarnedCoins() const;
    /// The win screen's next button: the rate window if it shows, else the next level.
    void NextAds(engine::Button* btn);
    /// The key chests, or the next level.
    void NextLevel();
    /// Offers the key-chest window; true when it was shown.
    bool OpenChests();
    /// Books the (halved) reward and reloads the level.
    void Restart();
    /// Reloads the level.
    void RestartOnly();
    /// Releases the input lock.
    void DisableLocker();
    /// Shows the privacy and options window.
    void OpenOptions();
    /// Rewrites the level label in the language `lang`.
    void UpdateLevelText(int lang);
    void StartObject() override;
    /// Releases the lock as soon as play is no longer held back.
    void UpdateObject() override;

    /// The random level after the list is completed: an index in 0..count-1 whose scene is in
    /// `randomLevelList`, other than `current` and not among `lastLevels`; the conditions are
    /// dropped from the last one on when no index meets them all. The level just `played` is
    /// never drawn while there is another.
    static int DrawRandomLevel(const Scriptable::GameDataObject::GDOMain& data, int current, int played = -1);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine WinSequence();
    void DisableTapHint();
    bool ResultShown() const;
    void StopFollowing();

    bool rewardBooked = false;

    static engine::Handle<UIManager> instance;
};

}  // namespace Template::Managers
