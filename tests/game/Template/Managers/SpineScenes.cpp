#include "tests/game/Template/Managers/SpineScenes.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Template/Managers/Initer.h"

namespace gametest {

using Template::Managers::GameManager;

void EventRecorder::Awake() {
    using Listener = GameManager::UpdateEvent::Listener;
    Hear(GameManager::GameStage() == Template::Managers::GameStage::Game ? "awake in Game"
                                                                         : "awake in StartWait");
    GameManager::StartGame() += Listener::Bind<&EventRecorder::HearStart>(*this);
    GameManager::TapToPlayUI() += Listener::Bind<&EventRecorder::HearTap>(*this);
    GameManager::EndGame() += Listener::Bind<&EventRecorder::HearEnd>(*this);
}

SpineScenes::SpineScenes() : gameData(std::make_shared<Template::Scriptable::GameDataObject>()) {
    gameData->name = "TestData";
    gameData->main.saves = std::make_shared<Template::Scriptable::SavesDataObjectJson>();
    gameData->main.levelList = {"L0", "L1", "L2"};
    gameData->tutorialLevels = {{Template::Scriptable::GameDataObject::TutorType::BombTutorial, "Tutor"}};
    gameData->bossOptions.levelsCount = {{"L1", "Boss"}};
    for (const char* name : {"L0", "L1", "L2", "Tutor", "Boss"}) {
        engine::SceneRegistry::Register(name, [this] {
            auto& manager = engine::GameObject::Create("Game Manager").AddComponent<GameManager>();
            manager.GameDataAsset = gameData;
            auto& level =
                engine::GameObject::Create("Level Manager").AddComponent<Template::Managers::LevelManager>();
            level.player = &engine::GameObject::Create("Player Bastion").AddComponent<CountingBastion>();
            engine::GameObject::Create("Enemy Bastion").AddComponent<CountingBastion>();
            engine::GameObject::Create("Recorder").AddComponent<EventRecorder>(journal);
            auto& initer = engine::GameObject::Create("Initer").AddComponent<Template::Managers::Initer>();
            auto& first = engine::GameObject::Create("first").AddComponent<NamedInitObject>(journal, "first");
            auto& second =
                engine::GameObject::Create("second").AddComponent<NamedInitObject>(journal, "second");
            auto& custom =
                engine::GameObject::Create("custom").AddComponent<NamedInitObject>(journal, "custom");
            initer.startablescustom = {&custom};
            initer.startables = {&second, &first};
        });
    }
}

void SpineScenes::LoadLevel() {
    GameManager::LoadLevel(*gameData, false);
    app.Step(2);  // the frame the scene comes up in, and the one its objects start in
}

std::string SpineScenes::ActiveScene() const {
    return engine::SceneManager::ActiveScene().Name();
}

}  // namespace gametest
