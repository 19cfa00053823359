#include "game/Scenes/BastionTemplate.h"

#include <memory>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Colors.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/Kelmor_Game/ArrowsRemovePool.h"
#include "game/Kelmor_Game/ArrowsRemover.h"
#include "game/Kelmor_Game/CameraShake.h"
#include "game/Kelmor_Game/Gameplay/ArrowmanData.h"
#include "game/Kelmor_Game/Gameplay/ArrowsPool.h"
#include "game/Kelmor_Game/Gameplay/BulletSelector.h"
#include "game/Kelmor_Game/Gameplay/Enemy_Bastion.h"
#include "game/Kelmor_Game/Gameplay/Player_Bastion.h"
#include "game/Kelmor_Game/Gameplay/SelectedBullet.h"
#include "game/Kelmor_Game/Gameplay/TrajectoryDebugView.h"
#include "game/Kelmor_Game/Gameplay/TrajectoryDrawEnemyEditor.h"
#include "game/Kelmor_Game/Gameplay/TrajectoryDrawPlayerEditor.h"
#include "game/Kelmor_Game/Gameplay/TrajectoryMatch.h"
#include "game/Kelmor_Game/Gameplay/TutorTrajectory.h"
#include "game/Kelmor_Game/Merger.h"
#include "game/Kelmor_Game/UI/Skins/BastionSkinsManager.h"
#include "game/Scenes/ArcherTemplate.h"
#include "game/Scenes/ArmySettings.h"
#include "game/Scenes/MergeBoardTemplate.h"
#include "game/Scenes/ProjectileTemplates.h"
#include "game/Scenes/SkinSettings.h"
#include "game/Scenes/SkinTemplates.h"

namespace Scenes {

using namespace Kelmor_Game;
using namespace Kelmor_Game::Gameplay;

namespace {

constexpr float CrewSpacing = 1.6f;
constexpr float TowerDepth = 8.0f;
constexpr float TowerWidth = 5.0f;

// Makes a root with a child meant to hold the dots and fills in the preview's settings. The dot is
// given by the name of its template, and no dots are made here.
Trajectory& BuildPreview(const std::string& name, int dots, float spacing, float maxScale, float minScale) {
    engine::GameObject& root = engine::GameObject::Create(name);
    engine::GameObject& parent = engine::GameObject::Create("Dots");
    parent.GetTransform().SetParent(&root.GetTransform());
    Trajectory& preview = root.AddComponent<Trajectory>();
    preview.dotsParent = &parent;
    preview.dotTemplate = std::string(ProjectileTemplates::DotName);
    preview.dotsNumber = dots;
    preview.dotSpacing = spacing;
    preview.dotMaxScale = maxScale;
    preview.dotMinScale = minScale;
    return preview;
}

/// The player's aim guide's match cue: its dots turn to rings when the flight strikes.
void AddMatch(Trajectory& preview) {
    auto& match = preview.GetGameObject().AddComponent<TrajectoryMatch>();
    match.preview = &preview;
    match.matchShape = std::make_shared<engine::Mesh>(engine::Primitives::Ring(0.55f, 0.16f, 20, 6));
}

/// The tower's body that arrows strike; drawn in `colour`, or left to the skin's model without one.
void BuildTower(engine::GameObject& bastion, float height, const char* colour) {
    engine::GameObject& tower = engine::GameObject::Create("Tower");
    tower.GetTransform().SetParent(&bastion.GetTransform(), false);
    tower.GetTransform().SetLocalPosition({0.0f, height * 0.5f, 0.0f});
    const engine::Vector3 size{TowerWidth, height, TowerDepth};
    if (colour)
        tower.AddComponent<engine::MeshRenderer>(
            std::make_shared<engine::Mesh>(engine::Primitives::Box(size)),
            std::make_shared<engine::Material>(engine::Colors::FromHex(colour)));
    tower.AddComponent<engine::BoxCollider>(size);
}

/// The player's skins: the worn one's tower and podiums are spawned when the manager starts.
void AddSkins(Player_Bastion& player, float height,
              std::vector<engine::Handle<Template::Managers::InitObject>>& startables) {
    // About 2.5 points of the card's picture per pixel on the reference canvas.
    constexpr int PictureSize = 256;
    const ArmySettings& army = ArmySettings::Shipped();
    const SkinSettings& skins = SkinSettings::Shipped();
    SkinTemplates::Register(skins, height, army);
    auto& manager = player.GetGameObject().AddComponent<UI::Skins::BastionSkinsManager>();
    manager.skinsList = skins.Objects(static_cast<int>(army.pits.size()), PictureSize);
    manager.merger = player.GetGameObject().GetComponent<Merger>();
    startables.emplace_back(&manager);
}

/// A bastion of type T at `x`: tower, crew, projectile choice and preview.
template <class T>
T& BuildBastion(const char* name, float x, const BattleSettings& settings, const char* colour,
                const std::vector<BattleSettings::Unit>& crew, Scenes::Figures::Team team, int arrowLayer) {
    engine::GameObject& root = engine::GameObject::Create(name);
    root.GetTransform().SetPosition({x, 0.0f, 0.0f});
    BuildTower(root, settings.height, colour);
    T& bastion = root.AddComponent<T>();
    BastionMans& mans = root.AddComponent<BastionMans>();
    mans.arrowLayer = arrowLayer;
    root.AddComponent<BulletSelector>();
    bastion.mans = &mans;
    engine::GameObject& persons = engine::GameObject::Create("Persons");
    persons.GetTransform().SetParent(&root.GetTransform(), false);
    bastion.persons = &persons.GetTransform();
    const float first = -0.5f * CrewSpacing * static_cast<float>(crew.size() - 1);
    for (size_t i = 0; i < crew.size(); ++i) {
        const engine::Vector3 at{x, settings.height, first + CrewSpacing * static_cast<float>(i)};
        ArcherTemplate::Build(crew[i].level, team, at)
            .GetGameObject()
            .GetTransform()
            .SetParent(&persons.GetTransform());
    }
    return bastion;
}

// Creates one set of arrow services for both sides. SelectedBullet holds the projectile table from
// units.json and the arrow pool points at it; the two pools join the startables last, behind both
// bastions.
void BuildServices(BastionTemplate::Built& built) {
    engine::GameObject& services = engine::GameObject::Create("Battle Services");
    SelectedBullet& table = services.AddComponent<SelectedBullet>();
    table.bullets = ArcherTemplate::Projectiles();
    ArrowsPool& pool = services.AddComponent<ArrowsPool>();
    pool.bullets = &table;
    ArrowsRemovePool& spent = services.AddComponent<ArrowsRemovePool>();
    engine::GameObject::Create("Arrows Remover").AddComponent<ArrowsRemover>();
    built.startables.emplace_back(&pool);
    built.startables.emplace_back(&spent);
}

// Needs both bastions' trajectories to be set, since it hands them on to the drawers, which share
// those previews instead of getting their own.
void BuildDebugView(Player_Bastion& player, Enemy_Bastion& enemy) {
    auto& playerDrawer = player.GetGameObject().AddComponent<TrajectoryDrawPlayerEditor>();
    playerDrawer.playerBastion = &player;
    playerDrawer.trajectory = player.trajectory;
    auto& enemyDrawer = enemy.GetGameObject().AddComponent<TrajectoryDrawEnemyEditor>();
    enemyDrawer.enemyBastion = &enemy;
    enemyDrawer.trajectory = enemy.trajectory;
    auto& view = engine::GameObject::Create("Trajectory Debug View").AddComponent<TrajectoryDebugView>();
    view.player = &playerDrawer;
    view.enemy = &enemyDrawer;
}

}  // namespace

BastionTemplate::Built BastionTemplate::Build(const BattleSettings& settings, float playerX) {
    ProjectileTemplates::Register();
    Built built;
    // The player's crew stands on the merge board, built below.
    Player_Bastion& player = BuildBastion<Player_Bastion>("Player Bastion", playerX, settings, nullptr, {},
                                                          Scenes::Figures::Team::Player,
                                                          engine::LayerMask::NameToLayer("PlayerArrows"));
    player.forceSence = settings.forceSence;
    player.maxForce = settings.maxForce;
    player.minForce = settings.minForce;
    player.trajectoryOffcet = {0.0f, 2.0f, 0.0f};
    player.trajectory = &BuildPreview("Player Trajectory", 36, 0.06f, 0.6f, 0.2f);
    AddMatch(*player.trajectory);
    player.lastTrajectory = &BuildPreview("Last Trajectory", 24, 0.1f, 0.18f, 0.08f);
    player.GetGameObject().AddComponent<TutorTrajectory>().trajectory = player.lastTrajectory;
    Enemy_Bastion& enemy = BuildBastion<Enemy_Bastion>(
        "Enemy Bastion", playerX + settings.distance, settings, "#A68A7B", settings.enemyCrew,
        Scenes::Figures::Team::Enemy, engine::LayerMask::NameToLayer("EnemyArrows"));
    enemy.options = settings.enemyOptions;
    enemy.missings = settings.miss;
    enemy.trajectory = &BuildPreview("Enemy Trajectory", 16, 0.08f, 0.35f, 0.12f);
    built.player = &player;
    built.enemy = &enemy;
    for (Trajectory* preview : {player.trajectory.Get(), player.lastTrajectory.Get(), enemy.trajectory.Get()})
        built.startables.emplace_back(preview);
    built.startables.emplace_back(&player);
    built.startables.emplace_back(player.mans.Get());
    MergeBoardTemplate::Build(player, settings.height, settings.playerCrew, ArmySettings::Shipped(),
                              built.startables);
    AddSkins(player, settings.height, built.startables);
    built.startables.emplace_back(&enemy);
    built.startables.emplace_back(enemy.mans.Get());
    BuildServices(built);
    BuildDebugView(player, enemy);
    return built;
}

}  // namespace Scenes
