#include "game/Scenes/ArcherTemplate.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/DataTable.h"
#include "engine/render/Colors.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/Kelmor_Game/Gameplay/Arrowman.h"
#include "game/Kelmor_Game/Gameplay/ArrowmanData.h"
#include "game/Kelmor_Game/Gameplay/DisplayArrows.h"
#include "game/Kelmor_Game/Gameplay/HitFlash.h"
#include "game/Kelmor_Game/Gameplay/ManAnimation.h"
#include "game/Kelmor_Game/Gameplay/ManWeapon.h"
#include "game/Scenes/Figures/ArcherAnimations.h"
#include "game/Scenes/Figures/ArcherFigure.h"
#include "game/Template/Scriptable/ContentFile.h"

namespace Scenes::ArcherTemplate {

using engine::DataTable;
using Kelmor_Game::SelectedBullet;

namespace {

/// The box around an enemy figure in which a falling heavy piece crushes it.
const engine::Vector3 CrushReach{1.0f, 2.2f, 1.0f};

/// What units.json holds.
struct UnitsFile {
    std::vector<UnitStats> units;
    std::vector<SelectedBullet::BulletTypes> projectiles;
};

const DataTable<UnitsFile>& FileTable() {
    static const DataTable<UnitStats> unitTable{
        {"level", &UnitStats::level},
        {"health", &UnitStats::health, [](int health) { return health > 0; }, "expected a health above 0"},
        {"arrowsCount", &UnitStats::arrowsCount, [](int count) { return count > 0; },
         "expected at least 1 projectile per shot"},
        {"standardWeapon", &UnitStats::standardWeapon},
        {"power", &UnitStats::power},
        {"wearHealth", &UnitStats::wearHealth},
    };
    static const DataTable<SelectedBullet::Bullet> kindTable{
        {"template", &SelectedBullet::Bullet::arrow},
        {"cooldown", &SelectedBullet::Bullet::cooldown, [](float seconds) { return seconds >= 0.0f; },
         "expected 0 or more seconds"},
    };
    // The table is an array of bullet ids, each an array of weapon types; the reader walks
    // objects, so each id is written as {"types": [...]}.
    static const DataTable<SelectedBullet::BulletTypes> idTable{
        {"types", &SelectedBullet::BulletTypes::bulletTypes, kindTable},
    };
    static const DataTable<UnitsFile> table{
        {"units", &UnitsFile::units, unitTable},
        {"projectiles", &UnitsFile::projectiles, idTable},
    };
    return table;
}

/// The arrow held on the string: its node's x runs along the shot, its first child slides.
engine::GameObject& HeldArrow(engine::Transform& nock) {
    // The mesh and the material are created at the first call and shared by all held arrows.
    static const auto shaft = std::make_shared<engine::Mesh>(engine::Primitives::Box({0.9f, 0.03f, 0.03f}));
    static const auto wood = std::make_shared<engine::Material>(engine::Colors::FromHex("#8A5A2B"));
    engine::GameObject& held = engine::GameObject::Create("Held Arrow");
    held.GetTransform().SetParent(&nock, false);
    // A yaw of -90 degrees points the node's x along the nock's z.
    held.GetTransform().SetLocalEulerAngles({0.0f, -90.0f, 0.0f});
    engine::GameObject& slider = engine::GameObject::Create("Shaft");
    slider.GetTransform().SetParent(&held.GetTransform(), false);
    slider.GetTransform().SetLocalPosition({0.3f, 0.0f, 0.0f});
    slider.AddComponent<engine::MeshRenderer>(shaft, wood).castShadows = false;
    held.SetActive(false);
    return held;
}

Kelmor_Game::ShieldPos ShieldPose(const engine::figures::FigurePose& pose) {
    return {pose.parent, pose.localPosition, engine::math::EulerAngles(pose.localRotation)};
}

UnitsFile ReadUnits() {
    UnitsFile read;
    engine::DataProblems problems;
    Read(read.units, read.projectiles, problems);
    engine::LogDataProblems(problems);
    if (read.units.empty()) read.units.emplace_back();
    return read;
}

/// units.json as read for the current engine: a new game reads it afresh.
struct UnitsCache final : engine::EngineSystem {
    explicit UnitsCache(engine::Engine&) : file(ReadUnits()) {}
    const UnitsFile file;
};

const UnitsFile& Data() {
    return engine::Engine::Current().System<UnitsCache>().file;
}

}  // namespace

void Read(std::vector<UnitStats>& units, std::vector<SelectedBullet::BulletTypes>& table,
          engine::DataProblems& problems) {
    UnitsFile read;
    FileTable().Read(Template::Scriptable::ContentFile::Read(File, problems), read);
    for (size_t i = 0; i < read.units.size(); ++i) {
        const UnitStats& stats = read.units[i];
        if (stats.level != static_cast<int>(i) + 1)
            problems.push_back({File, fmt::format("units[{}].level", i),
                                "expected the levels in order from 1, found " + std::to_string(stats.level)});
    }
    for (const UnitStats& stats : read.units) {
        if (read.projectiles.empty() || stats.standardWeapon < 0 ||
            stats.standardWeapon >= static_cast<int>(read.projectiles.front().bulletTypes.size()))
            problems.push_back({File, "units[" + std::to_string(stats.level - 1) + "].standardWeapon",
                                "expected a weapon type of the projectile table"});
    }
    units = std::move(read.units);
    table = std::move(read.projectiles);
}

const std::vector<UnitStats>& Units() {
    return Data().units;
}

const std::vector<SelectedBullet::BulletTypes>& Projectiles() {
    return Data().projectiles;
}

const UnitStats& Stats(int level) {
    const auto& units = Units();
    return units[static_cast<size_t>(std::clamp(level, 1, static_cast<int>(units.size())) - 1)];
}

Kelmor_Game::Gameplay::ArrowmanData& Build(int level, Scenes::Figures::Team team, engine::Vector3 at) {
    const UnitStats& stats = Stats(level);
    Scenes::Figures::ArcherLook look;
    look.team = team;
    look.level = stats.level;
    Scenes::Figures::ArcherParts parts = Scenes::Figures::ArcherFigure::Build(look);
    engine::GameObject& root = *parts.root;
    root.GetTransform().SetPosition(at);
    // The figure faces +z; the duel runs along x.
    root.GetTransform().SetEulerAngles({0.0f, team == Scenes::Figures::Team::Player ? 90.0f : -90.0f, 0.0f});
    // A heavy piece of a structure falling into an enemy archer crushes him through this trigger.
    if (team == Scenes::Figures::Team::Enemy)
        root.AddComponent<engine::BoxCollider>(CrushReach, engine::Vector3(0.0f, CrushReach.y * 0.5f, 0.0f))
            .SetIsTrigger(true);
    auto& man = root.AddComponent<Kelmor_Game::Gameplay::Arrowman>();
    auto& data = root.AddComponent<Kelmor_Game::Gameplay::ArrowmanData>();
    data.health = stats.health;
    data.arrowsCount = stats.arrowsCount;
    data.standardWeapon = stats.standardWeapon;
    data.power = stats.power;
    data.level = stats.level;
    for (engine::GameObject* piece : parts.wear) {
        data.wear.emplace_back();
        data.wear.back().mesh = piece;
        data.wear.back().health = stats.wearHealth;
    }
    auto& pose = root.AddComponent<Kelmor_Game::ManAnimation>();
    pose.arrowMan = &man;
    pose.animator = parts.animator;
    pose.IKConstraint = parts.aim;
    for (size_t side = 0; side < parts.armAims.size(); ++side) pose.armAims[side] = parts.armAims[side];
    // The aim offset turns the upper body about its side axis; negative aims higher.
    pose.offcetVector = {1.0f, 0.0f, 0.0f};
    pose.haveShield = parts.shield != nullptr;
    pose.shield = parts.shield;
    pose.inHand = ShieldPose(parts.shieldInHand);
    pose.inSpine = ShieldPose(parts.shieldOnBack);
    man.manAnimations = &pose;
    man.OnInit += Kelmor_Game::Gameplay::Arrowman::InitListener::Bind<&Kelmor_Game::ManAnimation::Init>(pose);
    auto& weapon = root.AddComponent<Kelmor_Game::ManWeapon>();
    weapon.man = &man;
    weapon.animator = &pose;
    using Layers = Scenes::Figures::ArcherAnimations;
    weapon.weapons = {{parts.bow ? &parts.bow->GetGameObject() : nullptr, Layers::UpperLayer, "Empty"},
                      {nullptr, Layers::BombLayer, "BombAim"}};
    man.OnInit += Kelmor_Game::Gameplay::Arrowman::InitListener::Bind<&Kelmor_Game::ManWeapon::Init>(weapon);
    if (parts.nock) {
        auto& display = root.AddComponent<Kelmor_Game::DisplayArrows>();
        display.man = &man;
        display.nextPosMax = 0.35f;
        display.arrows.emplace_back(&HeldArrow(*parts.nock));
        man.OnInit +=
            Kelmor_Game::Gameplay::Arrowman::InitListener::Bind<&Kelmor_Game::DisplayArrows::Init>(display);
    }
    man.data = &data;
    data.man = &man;
    man.animator = parts.animator;
    man.animations = static_cast<Kelmor_Game::Gameplay::Arrowman::AnimationType>(stats.standardWeapon);
    man.ragdollBody = parts.body.ragdoll;
    for (engine::Rigidbody* bone : parts.body.bodies) man.bones.emplace_back(bone);
    for (engine::MeshRenderer* renderer : parts.renderers) man.renderers.emplace_back(renderer);
    root.AddComponent<Kelmor_Game::Gameplay::HitFlash>().man = &man;
    return data;
}

}  // namespace Scenes::ArcherTemplate
