#include "game/Template/Managers/GameManager.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/core/ExecutionOrder.h"
#include "engine/core/Find.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Application.h"
#include "engine/render/QualitySettings.h"
#include "engine/routine/Routines.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "game/Analytics/AnalyticsManager.h"
#include "game/Kelmor_Game/Bomb/BombAdder.h"
#include "game/Kelmor_Game/UI/OptionSettings.h"
#include "game/Template/Managers/GameContext.h"
#include "game/Template/Managers/LevelInstanceId.h"
#include "game/Template/Managers/LevelManager.h"

namespace Template::Managers {

using Scriptable::GameDataObject;
using Scriptable::Prefs;

engine::Handle<GameManager> GameManager::instance;
engine::Handle<LevelManager> GameManager::currentLevel;
engine::Handle<engine::GameObject> GameManager::player;
engine::Handle<engine::GameObject> GameManager::canvas;
engine::Handle<engine::Camera> GameManager::camera;

namespace {

/// The level values every level report starts with, read from the store now.
struct LevelReport {
    // Taken from CompletedLevels, so it can differ from the list index that supplies the name.
    int number = 0;
    std::string name;
    int count = 0;
    bool random = false;
};

// Dereferences the store without a test, so callers check HasStore first.
LevelReport ReadLevelReport(const GameDataObject& gameData) {
    Scriptable::AbstractSavesDataObject& saves = *gameData.main.saves;
    const int level = saves.GetPref(Prefs::Level).AsInt();
    const std::vector<std::string>& levels = gameData.main.levelList;
    // An index outside the list gives an empty name rather than a failure: with 10 levels, index
    // 10 is already outside.
    const bool inList = level >= 0 && static_cast<size_t>(level) < levels.size();
    return {saves.GetPref(Prefs::CompletedLevels).AsInt(),
            inList ? levels[static_cast<size_t>(level)] : std::string(),
            saves.GetPref(Prefs::StartsCount).AsInt(), saves.GetPref(Prefs::GameCompleted).AsBool()};
}

bool HasStoreOf(const std::shared_ptr<GameDataObject>& gameData) {
    return gameData && gameData->main.saves;
}

}  // namespace

GameManager::GameManager() {
    // The others read GameManager::Instance when they wake, so the manager wakes first. The
    // order belongs to the engine, and this runs before the engine reads it for this manager.
    engine::ExecutionOrder::Set<GameManager>(-1000);
}

std::shared_ptr<GameDataObject>& GameManager::GameData() {
    return GameContext::Get().gameData;
}

Scriptable::AbstractSavesDataObject& GameManager::Store() {
    return GameContext::Get().Store();
}

bool GameManager::HasStore() {
    return HasStoreOf(GameData());
}

LevelManager* GameManager::CurrentLevel() {
    return currentLevel.Get();
}

Template::Managers::GameStage& GameManager::GameStage() {
    return GameContext::Get().flow.stage;
}

GameManager::UpdateEvent& GameManager::StartGame() {
    return GameContext::Get().flow.startGame;
}

GameManager::UpdateEvent& GameManager::EndGame() {
    return GameContext::Get().flow.endGame;
}

GameManager::UpdateEvent& GameManager::TapToPlayUI() {
    return GameContext::Get().flow.tapToPlayUI;
}

bool& GameManager::isTutorial() {
    return GameContext::Get().flow.isTutorial;
}

GameManager::CompletedTutors& GameManager::completedTutors() {
    return GameContext::Get().flow.completedTutors;
}

int& GameManager::currentLevelNumber() {
    return GameContext::Get().flow.currentLevelNumber;
}

int& GameManager::currentLevelInstanceID() {
    return GameContext::Get().flow.currentLevelInstanceID;
}

void GameManager::Awake() {
    instance = this;
    GameData() = GameDataAsset;
    if (!GameDataAsset) {
        spdlog::error("GameManager on '{}' has no game-data asset; give it one in the scene builder", Name());
        return;
    }
    data = &GameData()->main;
    if (instanceOnly) return;
    StartGame().Clear();
    EndGame().Clear();
    TapToPlayUI().Clear();
    GameStage() = Template::Managers::GameStage::StartWait;
    engine::QualitySettings::SetQualityLevel(static_cast<int>(engine::QualitySettings::Levels().size()) - 1);
    engine::QualitySettings::SetShadowDistance(startShadows);
    OnLevelStarted(*data);
    SpawnLevel();
    SpawnCanvas();
    FindCamera();
}

void GameManager::OnLevelStarted(GameDataObject::GDOMain& data) {
    if (data.startByTap) return;
    GameStage() = Template::Managers::GameStage::Game;
    StartGame().Run();
}

// Creates nothing: it looks up the LevelManager already in this manager's own scene. Managers of
// other loaded scenes are skipped, and with no match CurrentLevel() returns nullptr.
void GameManager::SpawnLevel() {
    currentLevel = nullptr;
    std::vector<LevelManager*> managers;
    engine::FindObjectsOfType(managers);
    for (LevelManager* manager : managers) {
        if (&manager->GetGameObject().GetScene() != &GetGameObject().GetScene()) continue;
        currentLevel = manager;
        break;
    }
}

void GameManager::SpawnCanvas() {
    if (!data) return;
    // Without a canvas named in the game data, battle levels get the level canvas once it is registered.
    const std::string_view name = data->canvas.empty() ? DefaultCanvas : data->canvas;
    if (data->canvas.empty() && !engine::Templates::Has(name)) return;
    canvas = engine::Templates::Spawn(name);
}

void GameManager::FindCamera() {
    // By tag: the scene's camera has not woken yet when the manager wakes.
    const engine::GameObject* tagged = engine::GameObject::FindWithTag("MainCamera");
    camera = tagged ? tagged->GetComponent<engine::Camera>() : nullptr;
}

void GameManager::SpawnPlayer() {
    if (!data || data->playerTemplate.empty()) return;
    player = engine::Templates::Spawn(data->playerTemplate);
}

void GameManager::Start() {
    if (instanceOnly || !data) return;
    engine::Application::SetTargetFrameRate(Kelmor_Game::UI::OptionSettings::FrameRate());
    if (data->startByTap) {
        StartGame() += UpdateEvent::Listener::Bind<&GameManager::StartCache>(*this);
    } else {
        StartCache();
    }
    if (auto* bombs = GetComponent<Kelmor_Game::Bomb::BombAdder>()) bombs->Init();
    if (HasStore()) engine::Routines::Start(*this, LevelStartReport());
}

void GameManager::StartCache() {
    Store().AddToPref(Prefs::StartsCount, 1);
    playedTime = engine::Time::GameTime();
}

engine::Routine GameManager::LevelStartReport() {
    co_await engine::WaitForSeconds(1.0f);
    if (!HasStore()) co_return;
    const LevelReport report = ReadLevelReport(*GameData());
    Analytics::AnalyticsManager::OnLevelStart(report.number, report.name, report.count, report.random,
                                              "normal");
}

void GameManager::Update() {
    // Registers again if the handle has become empty, for example after another manager that held
    // it was destroyed.
    if (!instance) instance = this;
    if (instanceOnly || !data) return;
    // Runs ahead of OnUpdate, so its listeners see the Game stage in the same frame as the tap.
    TapToStartCheck();
    OnUpdate.Run();
}

void GameManager::TapToStartCheck() {
    if (!data->startByTap || !engine::Input::GetMouseButton(0)) return;
    if (GameStage() != Template::Managers::GameStage::StartWait) return;
    GameStage() = Template::Managers::GameStage::Game;
    TapToPlayUI().Run();
    StartGame().Run();
}

void GameManager::FixedUpdate() {
    if (instanceOnly || !data) return;
    OnFixedUpdate.Run();
}

void GameManager::OnApplicationPause(bool paused) {
    if (paused) SaveStore();
}

void GameManager::OnApplicationQuit() {
    SaveStore();
}

void GameManager::SaveStore() {
    if (HasStoreOf(GameDataAsset)) GameDataAsset->main.saves->Save();
}

void GameManager::OnLevelEnd(bool win) {
    GameStage() = Template::Managers::GameStage::EndWait;
    EndGame().Run();
    spdlog::info(win ? "Win Event exec" : "Loose Event exec");
    if (!HasStore()) return;
    const LevelReport report = ReadLevelReport(*GameData());
    const float started = Instance() ? Instance()->playedTime : 0.0f;
    // Halves go to the even neighbour (the default rounding mode).
    const auto seconds = static_cast<int>(std::nearbyint(engine::Time::GameTime() - started));
    Analytics::AnalyticsManager::OnLevelFinish(report.number, report.name, report.count, report.random, win,
                                               seconds, "normal");
}

void GameManager::NextLevel() {
    if (Analytics::AnalyticsManager* analytics = Analytics::AnalyticsManager::Instance())
        analytics->ResetOnRewardedAction();
    if (!HasStore()) {
        spdlog::error("Dorvik: Saves Not Found");
        return;
    }
    Scriptable::AbstractSavesDataObject& saves = Store();
    saves.SetPref(Prefs::LastGameLevelName, currentLevelInstanceID());
    saves.Save();
    if (const std::optional<std::string> boss =
            GameData()->bossOptions.IsNextBossLevel(currentLevelInstanceID())) {
        if (engine::SceneManager::LoadScene(*boss)) return;
        // A boss scene that is not in the scene list must not strand the player on the result screen.
        spdlog::error(
            "the boss scene '{}' paired with this level cannot be loaded; going on to the next level", *boss);
    }
    saves.Save();
    LoadLevel(*GameData(), false);
}

void GameManager::Restart() {
    engine::SceneManager::ReloadActiveScene();
}

void GameManager::RestartBoss() {
    Restart();
}

void GameManager::NextGoBackToGame() {
    if (!HasStore()) {
        spdlog::error("Dorvik: Saves Not Found");
        return;
    }
    Store().Save();
    LoadLevel(*GameData(), false);
}

std::shared_ptr<engine::AsyncOperation> GameManager::LoadLevel(GameDataObject& gameData, bool async) {
    if (!gameData.main.saves) {
        spdlog::error("Dorvik: Saves Not Found");
        return nullptr;
    }
    if (gameData.main.levelList.empty()) {
        spdlog::error("Dorvik: Levels List in \"{}\" is empty", gameData.name);
        return nullptr;
    }
    Scriptable::AbstractSavesDataObject& saves = *gameData.main.saves;
    const std::string tutorialName = saves.GetPref(Prefs::TutorialLevelName).AsString();
    saves.SetLevel(saves.GetPref(Prefs::Level).AsInt(), gameData);
    // A store that could not keep the normalised index must still not index past the list.
    const auto level = static_cast<size_t>(std::max(0, saves.GetPref(Prefs::Level).AsInt()));
    std::string sceneName = gameData.main.levelList[level < gameData.main.levelList.size() ? level : 0];

    const auto tutorial = std::find_if(gameData.tutorialLevels.begin(), gameData.tutorialLevels.end(),
                                       [&tutorialName](const GameDataObject::TutorialLevels& entry) {
                                           return GameDataObject::TutorTypeName(entry.type) == tutorialName;
                                       });
    isTutorial() = false;
    if (tutorial != gameData.tutorialLevels.end()) {
        const std::string ended = saves.GetPref(Prefs::EndedTutorial).AsString();
        completedTutors() = {};
        if (ended != "NULL" && !ended.empty()) {
            if (std::optional<CompletedTutors> parsed = CompletedTutors::FromJson(ended)) {
                completedTutors() = std::move(*parsed);
            } else {
                spdlog::warn(
                    "the finished-tutorial list in the store is not {{\"list\":[...]}}; it is read as empty");
            }
        }
        if (!completedTutors().Contains(tutorialName)) {
            isTutorial() = true;
            sceneName = tutorial->level;
        }
    }
    currentLevelInstanceID() = LevelInstanceId::Of(sceneName);
    currentLevelNumber() = saves.GetPref(Prefs::CompletedLevels).AsInt();
    if (async) return engine::SceneManager::LoadSceneAsync(sceneName);
    engine::SceneManager::LoadScene(sceneName);
    return nullptr;
}

}  // namespace Template::Managers
