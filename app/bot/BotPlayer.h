#pragma once
#include <functional>
#include <optional>
#include <string_view>

#include "app/bot/BotArmy.h"
#include "app/bot/BotFinger.h"
#include "app/bot/LevelReport.h"
#include "app/bot/NaiveShooter.h"
#include "engine/core/Math.h"

namespace Kelmor_Game::Gameplay {
class Arrowman;
class Player_Bastion;
}  // namespace Kelmor_Game::Gameplay
namespace Template::Managers {
class LevelManager;
}

namespace Bot {

/// Plays the game's levels as a player would: it accepts the privacy panel, buys and merges
/// archers on the merge screen, taps Start, selects the bomb whenever one is ready, aims each
/// shot at a living enemy archer (a bomb at a structure or the densest group) with a drag and
/// taps through the result screen.
class BotPlayer {
public:
    /// `aimErrorDegrees`: each shot's elevation is off by up to this much either way;
    /// `idleSteps`: physics steps per frame while the bot only watches (BotFinger::idleSteps).
    BotPlayer(engine::Engine& engine, float aimErrorDegrees, int idleSteps = 1)
        : finger(engine), aimError(aimErrorDegrees) {
        finger.idleSteps = idleSteps;
    }

    /// Called at the moments of play worth a look: AimStart (the drag is done), AimHeld (the
    /// preview has settled, just before the release), Volley (the projectiles are on their way)
    /// and Win or Lose (the result screen has come up).
    using MomentHook = std::function<void(std::string_view moment)>;
    static constexpr std::string_view AimStart = "aim-start";
    static constexpr std::string_view AimHeld = "aim-held";
    static constexpr std::string_view Volley = "volley";
    static constexpr std::string_view Win = "win";
    static constexpr std::string_view Lose = "lose";
    /// The bomb is ready (just before its button is tapped), in flight, and going off.
    static constexpr std::string_view BombReady = "bomb-ready";
    static constexpr std::string_view BombFlight = "bomb-flight";
    static constexpr std::string_view Blast = "bomb-blast";

    /// Waits for a level to come up, plays it to its result screen and taps on (NEXT after
    /// a win, RESTART after a loss).
    LevelReport PlayLevel();
    /// The finger, to hook a drawing run onto its frames.
    BotFinger& Finger() { return finger; }
    /// From now on it aims knowing nothing of the level, from what the screen shows (NaiveShooter).
    void AimNaively() { naive.emplace(finger); }
    MomentHook onMoment;

private:
    bool TapWhenReachable(const char* name, float seconds);
    void AcceptPrivacyIfShown();
    /// Taps `button` (NEXT or RESTART) and any window in between until a new level is up.
    bool LeaveResultScreen(const char* button, LevelReport& report);
    bool ReadyToShoot(const Template::Managers::LevelManager& level) const;
    /// One press, drag, hold and release; false when the press did not start an aim.
    bool Shoot(Template::Managers::LevelManager& level);
    engine::Vector2 PressPoint(const Kelmor_Game::Gameplay::Player_Bastion& player) const;
    /// Where to drag, after the press, for a shot at the point `target` aimed from the level's numbers.
    engine::Vector2 SolvedDragEnd(const Kelmor_Game::Gameplay::Player_Bastion& player,
                                  engine::Vector3 target) const;
    /// Selects the bomb when one is ready and its button can be tapped; true when it is selected.
    bool ArmBomb(Kelmor_Game::Gameplay::Player_Bastion& player);
    /// After a bomb's release: its flight, then its blast, for the moments.
    void WatchBomb();
    void Moment(std::string_view moment) const {
        if (onMoment) onMoment(moment);
    }

    BotFinger finger;
    BotArmy army{finger};
    float aimError;
    int bombsThrown = 0;
    std::optional<NaiveShooter> naive;
};

}  // namespace Bot
