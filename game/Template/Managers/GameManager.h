#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/routine/Routine.h"
#include "engine/scene/AsyncOperation.h"
#include "game/Template/Managers/CompletedTutors.h"
#include "game/Template/Managers/GameStage.h"
#include "game/Template/Scriptable/GameDataObject.h"
#include "game/Template/Tweaks/Event.h"

namespace Template::Managers {

class LevelManager;

/// The spine of every scene: it publishes the game's state (kept in the GameContext) through
/// static members, chooses and loads level scenes, ends levels, restarts them and moves on to
/// the next level or a boss battle. It wakes before every other object of its scene.
class GameManager : public engine::Behaviour {
public:
    using UpdateEvent = Tweaks::Event<>;

    using CompletedTutors = Template::Managers::CompletedTutors;

    /// The canvas template spawned when the game data names none, once it is registered.
    static constexpr std::string_view DefaultCanvas = "LevelCanvas";

    GameManager();

    // Scene settings and state.
    /// The game-data asset this scene plays with.
    std::shared_ptr<Scriptable::GameDataObject> GameDataAsset;
    /// Shortcut to GameDataAsset->main, set when the manager wakes.
    Scriptable::GameDataObject::GDOMain* data = nullptr;
    /// The scene's sun light.
    engine::Handle<engine::Light> directionalLight;
    /// Game time at which the level was counted as started.
    float playedTime = 0.0f;
    /// Raised once per frame; components hang their per-frame hook on it.
    UpdateEvent OnUpdate;
    /// Raised once per physics step.
    UpdateEvent OnFixedUpdate;
    /// Only publish this manager and its game data (scenes that need the global access only).
    bool instanceOnly = false;
    /// Shadow drawing distance set when the manager wakes.
    float startShadows = 40.0f;

    // Global state, shared by all scenes.
    /// The manager of the current scene.
    static GameManager* Instance() { return instance.Get(); }
    /// The battle level manager of the current scene, or nullptr.
    static LevelManager* CurrentLevel();
    /// The object spawned by SpawnPlayer.
    static engine::GameObject* Player() { return player.Get(); }
    /// The spawned UI canvas of the scene.
    static engine::GameObject* Canvas() { return canvas.Get(); }
    /// The scene's main camera.
    static engine::Camera* Camera() { return camera.Get(); }
    /// The stage of the current level.
    static Template::Managers::GameStage& GameStage();
    /// The game-data asset of the current scene (kept in the GameContext); settings and the
    /// store are read through it.
    static std::shared_ptr<Scriptable::GameDataObject>& GameData();
    /// The preference store of `GameData`; before there is one, a store that keeps nothing
    /// (reads give each key's empty value), so callers never check for it.
    static Scriptable::AbstractSavesDataObject& Store();
    /// True once the game data in play has a store of its own (for what needs a real one).
    static bool HasStore();
    /// Raised when the level enters the Game stage.
    static UpdateEvent& StartGame();
    /// Raised when the level ends.
    static UpdateEvent& EndGame();
    /// Raised just before StartGame when the level was started by a tap.
    static UpdateEvent& TapToPlayUI();
    /// The scene being played was substituted by a tutorial scene.
    static bool& isTutorial();
    /// The finished tutorials, read by LoadLevel.
    static CompletedTutors& completedTutors();
    /// CompletedLevels when the current level was chosen.
    static int& currentLevelNumber();
    /// Level instance id of the current level's scene name.
    static int& currentLevelInstanceID();

    // Level flow.
    /// Chooses the level scene from the store (a pending tutorial replaces it) and loads it:
    /// in the background when `async` (the handle is returned), else at once (nullptr).
    static std::shared_ptr<engine::AsyncOperation> LoadLevel(Scriptable::GameDataObject& gameData,
                                                             bool async);
    /// Puts the level into its first stage.
    static void OnLevelStarted(Scriptable::GameDataObject::GDOMain& data);
    /// Ends the level.
    static void OnLevelEnd(bool win);
    /// Leaves the finished level for its boss scene or the next level.
    static void NextLevel();
    /// Reloads the active scene.
    static void Restart();
    /// The same as Restart, for the boss scene's controls.
    static void RestartBoss();

    /// Saves the store and loads the current battle level (a boss scene's control).
    void NextGoBackToGame();
    /// Counts the level start.
    void StartCache();
    void SpawnLevel();
    void SpawnCanvas();
    void FindCamera();
    /// Spawns data->playerTemplate at the origin and publishes it as Player.
    void SpawnPlayer();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    engine::Routine LevelStartReport();
    void TapToStartCheck();
    void SaveStore();

    static engine::Handle<GameManager> instance;
    static engine::Handle<LevelManager> currentLevel;
    static engine::Handle<engine::GameObject> player;
    static engine::Handle<engine::GameObject> canvas;
    static engine::Handle<engine::Camera> camera;
};

}  // namespace Template::Managers
