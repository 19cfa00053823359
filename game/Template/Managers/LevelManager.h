#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/Kelmor_Game/Gameplay/Bastion.h"
#include "game/Template/Managers/LevelManagerLogic.h"
#include "game/Template/Tweaks/Event.h"

namespace Template::Managers {

/// The manager of one battle level: the two bastions, whose turn it is, the reward and the
/// camera limits. It switches turns when a volley has ended.
class LevelManager : public LevelManagerLogic {
public:
    /// Merge stage (arranging archers) or battle stage of this level.
    enum class GameStage : int { Merge = 0, Game = 1 };
    enum class Turn : int { Player = 0, Enemy = 1 };

    /// The player's bastion.
    Kelmor_Game::Gameplay::Bastion* Player() const { return player.Get(); }
    /// The enemy bastion; when none is set, the scene's other bastion, which is then kept.
    Kelmor_Game::Gameplay::Bastion* Enemy();

    /// Flips the turn, enables the bastion whose turn it is and starts its turn.
    void NextTurn();
    /// Collects both crews when the battle starts and centres the player's aim.
    void InitMans();

    /// The player's bastion, set in the scene.
    engine::Handle<Kelmor_Game::Gameplay::Bastion> player;
    /// The enemy bastion, set in the scene or found by Enemy().
    engine::Handle<Kelmor_Game::Gameplay::Bastion> enemy;
    /// Raised at level start, when the crews are collected and after every turn change.
    Tweaks::Event<> OnChangeTurn;
    /// Raised when the turn passes to the player.
    Tweaks::Event<> OnPlayerTurn;
    /// Multiplier of the coin reward (0.5 when the level is lost).
    float multiply = 1.0f;
    /// Horizontal limits of the battle camera.
    float XMinCamera = -20.0f;
    float XMaxCamera = 20.0f;
    /// Depth and height of the camera while it shows the enemy side.
    float EnemyZCamera = 0.0f;
    float EnemyYCamera = 0.0f;
    /// Copied into the battle camera's global offset when the level starts.
    engine::Vector3 globalCameraOffcet{0.0f};
    /// Enemy turns begun during the Game stage.
    int enemyTurns = 0;
    /// The level has water (arrows splash on it).
    bool water = false;
    /// Some balloon of the level has started.
    bool haveBaloon = false;
    /// Base coin reward of the level.
    float rewardCoins = 0.0f;
    /// Environment variant shown in this level.
    int currentEnv = 0;
    /// Whose turn it is.
    Turn turn = Turn::Player;
    /// Merge stage until the Start button, then the battle.
    GameStage gameStage = GameStage::Merge;

protected:
    void Start() override;
};

}  // namespace Template::Managers
