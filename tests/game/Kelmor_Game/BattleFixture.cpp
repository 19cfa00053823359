#include "tests/game/Kelmor_Game/BattleFixture.h"

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Find.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Templates.h"
#include "game/Kelmor_Game/ArrowsRemovePool.h"
#include "game/Kelmor_Game/Gameplay/Arrowman.h"
#include "game/Kelmor_Game/Gameplay/ArrowsPool.h"
#include "game/Kelmor_Game/Gameplay/BulletSelector.h"
#include "game/Scenes/ProjectileTemplates.h"
#include "game/Template/Scriptable/SavesDataObjectJson.h"

namespace battletest {

using namespace Kelmor_Game;
using namespace Kelmor_Game::Gameplay;
using Template::Managers::GameManager;
using Template::Managers::LevelManager;

namespace {

// Works for both bastion types because it touches only the members they share. The trajectory
// preview is a separate root object, with its dots parented under it, so it does not move with the
// bastion.
template <class T>
T& AddBastion(const char* name, engine::Vector3 at) {
    engine::GameObject& root = engine::GameObject::Create(name);
    root.GetTransform().SetPosition(at);
    T& bastion = root.AddComponent<T>();
    bastion.mans = &root.AddComponent<BastionMans>();
    root.AddComponent<BulletSelector>();
    engine::GameObject& previewObject = engine::GameObject::Create(std::string(name) + " Trajectory");
    engine::GameObject& dots = engine::GameObject::Create("Dots");
    dots.GetTransform().SetParent(&previewObject.GetTransform());
    Trajectory& preview = previewObject.AddComponent<Trajectory>();
    preview.dotsParent = &dots;
    preview.dotTemplate = std::string(Scenes::ProjectileTemplates::DotName);
    bastion.trajectory = &preview;
    bastion.persons = &root.GetTransform();
    return bastion;
}

}  // namespace

BattleFixture::BattleFixture() : gameData(std::make_shared<Template::Scriptable::GameDataObject>()) {
    Scenes::ProjectileTemplates::Register();
    gameData->main.saves = std::make_shared<Template::Scriptable::SavesDataObjectJson>();
    gameData->main.startByTap = false;
    std::optional<engine::SpawnScope> wakeTogether(std::in_place);
    manager = &engine::GameObject::Create("Game Manager").AddComponent<GameManager>();
    manager->GameDataAsset = gameData;
    level = &engine::GameObject::Create("Level Manager").AddComponent<LevelManager>();
    player = &AddBastion<Player_Bastion>("Player Bastion", {-15.0f, 0.0f, 0.0f});
    enemy = &AddBastion<Enemy_Bastion>("Enemy Bastion", {15.0f, 0.0f, 0.0f});
    player->mans->arrowLayer = 10;
    enemy->mans->arrowLayer = 11;
    level->player = player;
    level->enemy = enemy;
    engine::GameObject& services = engine::GameObject::Create("Battle Services");
    bullets = &services.AddComponent<SelectedBullet>();
    bullets->bullets = {{{{std::string(Scenes::ProjectileTemplates::ArrowName), 0.1f},
                          {std::string(Scenes::ProjectileTemplates::AxeName), 0.3f}}}};
    pool = &services.AddComponent<ArrowsPool>();
    pool->arrowsCount = 4;
    spent = &services.AddComponent<ArrowsRemovePool>();
    shake = &engine::GameObject::Create("Shake").AddComponent<CameraShake>();
    wakeTogether.reset();
    app.Step();
}

// Call this before StartBattle, which collects the crews. The position is set after parenting, so
// `at` is a world position and not an offset from the bastion.
ArrowmanData& BattleFixture::AddArcher(Bastion& bastion, engine::Vector3 at, int health) {
    engine::GameObject& root = engine::GameObject::Create("Archer");
    root.GetTransform().SetParent(&bastion.GetGameObject().GetTransform());
    root.GetTransform().SetPosition(at);
    // The box covers heights 0 to 1.6 above the feet. The head sphere, centred at 1.85 with radius
    // 0.25, covers 1.6 to 2.1, so the two touch without overlapping and a hit belongs clearly to
    // one of them.
    root.AddComponent<engine::BoxCollider>(engine::Vector3(0.8f, 1.6f, 0.8f),
                                           engine::Vector3(0.0f, 0.8f, 0.0f));
    engine::GameObject& head = engine::GameObject::Create("Head");
    head.SetTag("Head");
    head.GetTransform().SetParent(&root.GetTransform(), false);
    head.GetTransform().SetLocalPosition({0.0f, 1.85f, 0.0f});
    head.AddComponent<engine::SphereCollider>(0.25f);
    Arrowman& man = root.AddComponent<Arrowman>();
    ArrowmanData& data = root.AddComponent<ArrowmanData>();
    data.health = health;
    // The two components refer to each other, so both links have to be set.
    man.data = &data;
    data.man = &man;
    return data;
}

// Previews start first, then each bastion followed by its crew, then the pools. The stage is set
// to Game before InitMans, and the final step lets the started battle run one frame.
void BattleFixture::StartBattle() {
    for (Trajectory* preview : {player->trajectory.Get(), enemy->trajectory.Get()}) preview->StartObject();
    for (Bastion* bastion : {static_cast<Bastion*>(player), static_cast<Bastion*>(enemy)}) {
        bastion->StartObject();
        bastion->mans->StartObject();
    }
    pool->StartObject();
    spent->StartObject();
    level->gameStage = LevelManager::GameStage::Game;
    level->InitMans();
    app.Step();
}

int BattleFixture::Counter(Template::Scriptable::Prefs key) const {
    return gameData->main.saves->GetPref(key).AsInt();
}

}  // namespace battletest
