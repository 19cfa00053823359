#include "game/Scenes/BattleLevelScene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Colors.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/Audio/AudioContent.h"
#include "game/Audio/audioManager.h"
#include "game/Kelmor_Game/Bomb/BombAdder.h"
#include "game/Kelmor_Game/Bomb/BombLevelTutor.h"
#include "game/Kelmor_Game/CameraShake.h"
#include "game/Kelmor_Game/Env/EnviromentBuilder.h"
#include "game/Kelmor_Game/Gameplay/Enemy_Bastion.h"
#include "game/Kelmor_Game/Gameplay/FirstLevelTutor.h"
#include "game/Kelmor_Game/Gameplay/Level4Tutorial.h"
#include "game/Kelmor_Game/Gameplay/Player_Bastion.h"
#include "game/Kelmor_Game/Gameplay/ShootTutorial.h"
#include "game/Localization/LocalizationContent.h"
#include "game/Scenes/BastionTemplate.h"
#include "game/Scenes/BattleCamera.h"
#include "game/Scenes/BattleSetPieces.h"
#include "game/Scenes/CarcassTemplate.h"
#include "game/Scenes/LevelSettings.h"
#include "game/Scenes/StructureTemplate.h"
#include "game/Template/Managers/BossLevelManager.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/Initer.h"
#include "game/Template/Managers/LevelManager.h"

namespace Scenes {

using namespace Template::Managers;

namespace {

/// How deep the ground's collider reaches under its top, in units.
constexpr float GroundColliderDepth = 10.0f;

/// The aiming lessons; each finds at its start whether the player is at its level.
void AddLessons() {
    engine::GameObject& lesson = engine::GameObject::Create("Shoot Tutorial");
    lesson.AddComponent<Kelmor_Game::ShootTutorial>();
    lesson.AddComponent<Kelmor_Game::FirstLevelTutor>();
    lesson.AddComponent<Level4Tutorial>();
}

}  // namespace

void BattleLevelScene::Build(const std::string& sceneName,
                             std::shared_ptr<Template::Scriptable::GameDataObject> gameData) {
    engine::DataProblems problems;
    const LevelSettings settings = LevelSettings::Load(sceneName, problems);
    engine::LogDataProblems(problems);

    engine::GameObject& managerObject = engine::GameObject::Create("Game Manager");
    GameManager& manager = managerObject.AddComponent<GameManager>();
    manager.GameDataAsset = std::move(gameData);
    managerObject.AddComponent<Kelmor_Game::Bomb::BombAdder>().stepsCount = settings.bombStepsCount;
    if (settings.bombTutorial)
        Kelmor_Game::Bomb::BombLevelTutor::AddToScene();
    else
        AddLessons();

    engine::GameObject& levelObject = engine::GameObject::Create("Level Manager");
    LevelManager& level = levelObject.AddComponent<LevelManager>();
    settings.ApplyTo(level);
    engine::GameObject& spawn = engine::GameObject::Create("Player Spawn");
    spawn.GetTransform().SetParent(&levelObject.GetTransform());
    spawn.GetTransform().SetLocalPosition({settings.XMinCamera * 0.5f, 0.0f, 0.0f});
    level.SetPlayerSpawn(&spawn.AddComponent<SpawnPoint>());

    engine::GameObject& ground = engine::GameObject::Create("Ground");
    ground.GetTransform().SetPosition({0.0f, -settings.groundSize.y * 0.5f, 0.0f});
    ground
        .AddComponent<engine::MeshRenderer>(
            std::make_shared<engine::Mesh>(engine::Primitives::Box(settings.groundSize)),
            std::make_shared<engine::Material>(engine::Colors::FromHex("#7DB35A")))
        .castShadows = false;
    // The solid ground reaches well below the visible slab: a small limb or helmet falling
    // fast sinks deeper in one step than a thin slab is thick and would be pushed out below.
    const float depth = std::max(settings.groundSize.y, GroundColliderDepth);
    ground.AddComponent<engine::BoxCollider>(
        engine::Vector3(settings.groundSize.x, depth, settings.groundSize.z),
        engine::Vector3(0.0f, (settings.groundSize.y - depth) * 0.5f, 0.0f));
    ground.SetLayer(engine::LayerMask::NameToLayer("Ground"));

    engine::GameObject& camera = engine::GameObject::Create(std::string(BossLevelManager::BattleCameraName));
    camera.SetTag("MainCamera");
    camera.GetTransform().SetPosition(settings.globalCameraOffcet + engine::Vector3(0.0f, 12.0f, -30.0f));
    camera.GetTransform().LookAt({0.0f, 2.0f, 0.0f});
    camera.AddComponent<engine::Camera>().fieldOfView = 55.0f;
    // Impacts shake a parent of the camera, so whatever places the camera keeps doing so.
    engine::GameObject& shake = engine::GameObject::Create("Camera Shake");
    shake.AddComponent<Kelmor_Game::CameraShake>();
    camera.GetTransform().SetParent(&shake.GetTransform());
    Template::CameraFollow& follow = BattleCamera::Add(camera, settings);

    engine::GameObject& sun = engine::GameObject::Create("Directional Light");
    sun.GetTransform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    manager.directionalLight = &sun.AddComponent<engine::Light>();

    // The player's bastion stands on the level's player spawn, where the camera views look.
    const BastionTemplate::Built bastions =
        BastionTemplate::Build(settings.battle, spawn.GetTransform().Position().x);
    level.player = bastions.player;
    level.enemy = bastions.enemy;
    StructureTemplate::Build(settings.structures, *bastions.enemy);
    BattleSetPieces::Build(settings, *bastions.enemy, level);
    CarcassTemplate::Build(settings.carcasses, *bastions.enemy);
    Initer& initer = engine::GameObject::Create("Initer").AddComponent<Initer>();
    initer.startables = bastions.startables;
    initer.startables.emplace_back(&follow);
    initer.startables.emplace_back(&Kelmor_Game::Env::EnviromentBuilder::BuildShipped(settings.groundSize));
    // A level plays its music from its start, a new track whenever one ends.
    Audio::AudioContent::AddManagers().playMusicOnStart = true;
    Localization::LocalizationContent::AddManager();
}

}  // namespace Scenes
