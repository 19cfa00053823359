#include "game/Scenes/ArcherTemplate.h"

#include <algorithm>

#include "engine/figures/ArcherAnimations.h"
#include "engine/figures/ArcherFigure.h"
#include "engine/platform/DataReader.h"
#include "engine/render/Colors.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/Kelmor_Game/Gameplay/Arrowman.h"
#include "game/Kelmor_Game/Gameplay/ArrowmanData.h"
#include "game/Kelmor_Game/Gameplay/DisplayArrows.h"
#include "game/Kelmor_Game/Gameplay/ManAnimation.h"
#include "game/Kelmor_Game/Gameplay/ManWeapon.h"
#include "game/Template/Scriptable/ContentFile.h"

namespace Scenes {

using engine::DataReader;
using Kelmor_Game::SelectedBullet;

namespace {

struct Loaded {
    std::vector<ArcherTemplate::UnitStats> units;
    std::vector<SelectedBullet::BulletTypes> projectiles;
    Loaded() {
        engine::DataProblems problems;
        ArcherTemplate::Read(units, projectiles, problems);
        engine::LogDataProblems(problems);
        if (units.empty()) units.emplace_back();
    }
};

/// The arrow held on the string: its node's x runs along the shot, its first child slides.
engine::GameObject& HeldArrow(engine::Transform& nock) {
    static const auto shaft = std::make_shared<engine::Mesh>(engine::Primitives::Box({0.9f, 0.03f, 0.03f}));
    static const auto wood = std::make_shared<engine::Material>(engine::Colors::FromHex("#8A5A2B"));
    engine::GameObject& held = engine::GameObject::Create("Held Arrow");
    held.GetTransform().SetParent(&nock, false);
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

const Loaded& Data() {
    static const Loaded loaded;
    return loaded;
}

}  // namespace

void ArcherTemplate::Read(std::vector<UnitStats>& units, std::vector<SelectedBullet::BulletTypes>& table,
                          engine::DataProblems& problems) {
    const DataReader file = Template::Scriptable::ContentFile::Read(File, problems);
    file.RejectUnknown({"units", "projectiles"});
    file.ReadObjects("units", [&units](const DataReader& unit) {
        unit.RejectUnknown({"level", "health", "arrowsCount", "standardWeapon", "power", "wearHealth"});
        UnitStats stats;
        unit.Read("level", stats.level);
        unit.Read("health", stats.health);
        unit.Read("arrowsCount", stats.arrowsCount);
        unit.Read("standardWeapon", stats.standardWeapon);
        unit.Read("power", stats.power);
        unit.Read("wearHealth", stats.wearHealth);
        if (stats.level != static_cast<int>(units.size()) + 1)
            unit.Problem("level",
                         "expected the levels in order from 1, found " + std::to_string(stats.level));
        if (stats.health <= 0) unit.Problem("health", "expected a health above 0");
        if (stats.arrowsCount <= 0) unit.Problem("arrowsCount", "expected at least 1 projectile per shot");
        units.push_back(stats);
    });
    // The table is an array of bullet ids, each an array of weapon types; the reader walks
    // objects, so each id is written as {"types": [...]}.
    file.ReadObjects("projectiles", [&table](const DataReader& id) {
        id.RejectUnknown({"types"});
        SelectedBullet::BulletTypes types;
        id.ReadObjects("types", [&types](const DataReader& kind) {
            kind.RejectUnknown({"template", "cooldown"});
            SelectedBullet::Bullet bullet;
            kind.Read("template", bullet.arrow);
            kind.Read("cooldown", bullet.cooldown);
            if (bullet.cooldown < 0.0f) kind.Problem("cooldown", "expected 0 or more seconds");
            types.bulletTypes.push_back(bullet);
        });
        table.push_back(std::move(types));
    });
    for (const UnitStats& stats : units) {
        if (table.empty() || stats.standardWeapon < 0 ||
            stats.standardWeapon >= static_cast<int>(table.front().bulletTypes.size()))
            problems.push_back({File, "units[" + std::to_string(stats.level - 1) + "].standardWeapon",
                                "expected a weapon type of the projectile table"});
    }
}

const std::vector<ArcherTemplate::UnitStats>& ArcherTemplate::Units() {
    return Data().units;
}

const std::vector<SelectedBullet::BulletTypes>& ArcherTemplate::Projectiles() {
    return Data().projectiles;
}

const ArcherTemplate::UnitStats& ArcherTemplate::Stats(int level) {
    const auto& units = Units();
    return units[static_cast<size_t>(std::clamp(level, 1, static_cast<int>(units.size())) - 1)];
}

Kelmor_Game::Gameplay::ArrowmanData& ArcherTemplate::Build(int level, engine::figures::Team team,
                                                           engine::Vector3 at) {
    const UnitStats& stats = Stats(level);
    engine::figures::ArcherLook look;
    look.team = team;
    look.level = stats.level;
    engine::figures::ArcherParts parts = engine::figures::ArcherFigure::Build(look);
    engine::GameObject& root = *parts.root;
    root.GetTransform().SetPosition(at);
    // The figure faces +z; the duel runs along x.
    root.GetTransform().SetEulerAngles({0.0f, team == engine::figures::Team::Player ? 90.0f : -90.0f, 0.0f});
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
    using Layers = engine::figures::ArcherAnimations;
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
    return data;
}

}  // namespace Scenes
