#include "game/Scenes/BattleLevelScene.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "game/Scenes/LevelSettings.h"
#include "game/Template/Managers/BossLevelManager.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/Initer.h"
#include "game/Template/Managers/LevelManager.h"

namespace Scenes {

using namespace Template::Managers;

void BattleLevelScene::Build(const std::string& sceneName,
                             std::shared_ptr<Template::Scriptable::GameDataObject> gameData) {
    Template::Scriptable::DataProblems problems;
    const LevelSettings settings = LevelSettings::Load(sceneName, problems);
    for (const auto& problem : problems) spdlog::error("data: {}", problem.ToString());

    engine::GameObject& managerObject = engine::GameObject::Create("Game Manager");
    GameManager& manager = managerObject.AddComponent<GameManager>();
    manager.GameDataAsset = std::move(gameData);

    engine::GameObject& levelObject = engine::GameObject::Create("Level Manager");
    LevelManager& level = levelObject.AddComponent<LevelManager>();
    settings.ApplyTo(level);
    engine::GameObject& spawn = engine::GameObject::Create("Player Spawn");
    spawn.GetTransform().SetParent(&levelObject.GetTransform());
    spawn.GetTransform().SetLocalPosition({settings.XMinCamera * 0.5f, 0.0f, 0.0f});
    level.SetPlayerSpawn(&spawn.AddComponent<SpawnPoint>());

    engine::GameObject& ground = engine::GameObject::Create("Ground");
    ground.GetTransform().SetPosition({0.0f, -settings.groundSize.y * 0.5f, 0.0f});
    ground.GetTransform().SetLocalScale(settings.groundSize);

    engine::GameObject& camera = engine::GameObject::Create(std::string(BossLevelManager::BattleCameraName));
    camera.SetTag("MainCamera");
    camera.GetTransform().SetPosition(settings.globalCameraOffcet + engine::Vector3(0.0f, 12.0f, -30.0f));
    camera.GetTransform().LookAt({0.0f, 2.0f, 0.0f});

    engine::GameObject& sun = engine::GameObject::Create("Directional Light");
    sun.GetTransform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    manager.directionalLight = &sun;

    engine::GameObject::Create("Initer").AddComponent<Initer>();
}

}  // namespace Scenes
