#include "game/Scenes/MergeBoardTemplate.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <cassert>
#include <memory>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Colors.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Templates.h"
#include "game/Kelmor_Game/CostList.h"
#include "game/Kelmor_Game/Gameplay/ArrowmanData.h"
#include "game/Kelmor_Game/Gameplay/Bastion.h"
#include "game/Kelmor_Game/Merger.h"
#include "game/Kelmor_Game/SaveLoad.h"
#include "game/Kelmor_Game/UI/ArcherLevelBadges.h"
#include "game/Scenes/ArcherTemplate.h"

namespace Scenes {

using Kelmor_Game::Merger;

namespace {

constexpr float PlatformThickness = 0.25f;
// A share of one cell, unlike the tile inset, because the highlight hangs under the frame that is
// scaled by cellSize.
constexpr float HighlightSize = 0.94f;
constexpr float HighlightThickness = 0.01f;
// The board's ray target reaches well past the largest pit, so drags off the roof still clamp.
constexpr float SurfaceSize = 40.0f;
// Turning the archers' parent this way makes its +z, the archers' forward, face the enemy.
constexpr float FacingEnemy = 90.0f;

// The position is local to the parent; passing false keeps the parent's own place and turn from
// being cancelled out.
engine::GameObject& Child(engine::Transform& parent, const std::string& name, engine::Vector3 at) {
    engine::GameObject& object = engine::GameObject::Create(name);
    object.GetTransform().SetParent(&parent, false);
    object.GetTransform().SetLocalPosition(at);
    return object;
}

engine::MeshRenderer& DrawBox(engine::GameObject& object, engine::Vector3 size,
                              std::shared_ptr<engine::Material> look) {
    return object.AddComponent<engine::MeshRenderer>(
        std::make_shared<engine::Mesh>(engine::Primitives::Box(size)), std::move(look));
}

// Reaches only the children present at the time of the call, so it must run after an object is
// fully built.
void SetLayerBelow(engine::Transform& root, int layer) {
    root.GetGameObject().SetLayer(layer);
    for (engine::Transform* child : root.Children()) SetLayerBelow(*child, layer);
}

engine::ParticleSystem& Burst(engine::Transform& units) {
    engine::GameObject& object = Child(units, "Merge Particles", engine::Vector3(0.0f));
    // The half ball fans out about +z; turned up, it bursts from the roof.
    object.GetTransform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    auto& burst = object.AddComponent<engine::ParticleSystem>();
    burst.looping = false;
    burst.playOnAwake = false;
    burst.duration = 0.6f;
    // Particles already in the air stay where they are when the emitter is moved to another cell.
    burst.simulationSpace = engine::ParticleSimulationSpace::World;
    burst.startLifetime = {0.4f, 0.8f};
    burst.startSpeed = {2.0f, 4.5f};
    burst.startSize = {0.2f, 0.38f};
    burst.startColor = {engine::Colors::FromHex("#FFC93C"), engine::Colors::FromHex("#FFF3B0")};
    burst.gravityModifier = 0.4f;
    // No steady stream: the 45 particles released at time 0 are the whole effect, once for each
    // time it is played.
    burst.rateOverTime = 0.0f;
    burst.bursts = {{.time = 0.0f, .count = 45}};
    burst.shape = {.kind = engine::ParticleShape::Kind::Hemisphere, .radius = 0.6f};
    return burst;
}

/// A light shape lying on the highlight, shown by the board for one verdict.
engine::GameObject& VerdictMark(engine::Transform& highlight, const char* name) {
    engine::GameObject& mark = Child(highlight, name, {0.0f, HighlightThickness, 0.0f});
    mark.SetActive(false);
    return mark;
}

void AddShape(engine::GameObject& mark, std::shared_ptr<const engine::Mesh> shape, float turn) {
    static const auto light = std::make_shared<engine::Material>(engine::Colors::FromHex("#F4F1E8"));
    engine::GameObject& stroke = Child(mark.GetTransform(), "Shape", engine::Vector3(0.0f));
    stroke.GetTransform().SetLocalEulerAngles({0.0f, turn, 0.0f});
    stroke.AddComponent<engine::MeshRenderer>(std::move(shape), light).castShadows = false;
}

engine::MeshRenderer& Highlight(engine::Transform& board, Merger& merger) {
    auto look = std::make_shared<engine::Material>(engine::Color(1.0f));
    look->transparent = true;
    engine::GameObject& mark = Child(board, "Cell Select", {0.0f, HighlightThickness, 0.0f});
    engine::MeshRenderer& shown =
        DrawBox(mark, {HighlightSize, HighlightThickness, HighlightSize}, std::move(look));
    shown.castShadows = false;
    // Green and red alone fail a colour-blind player: the cell also shows a ring or a cross.
    engine::GameObject& room = VerdictMark(mark.GetTransform(), "Room Mark");
    AddShape(room, std::make_shared<engine::Mesh>(engine::Primitives::Ring(0.36f, 0.045f, 24, 6)), 0.0f);
    engine::GameObject& blocked = VerdictMark(mark.GetTransform(), "Blocked Mark");
    const auto bar = std::make_shared<engine::Mesh>(engine::Primitives::Box({0.8f, 0.03f, 0.12f}));
    AddShape(blocked, bar, 45.0f);
    AddShape(blocked, bar, -45.0f);
    merger.roomMark = &room;
    merger.blockedMark = &blocked;
    return shown;
}

// A collider with no renderer, so it is invisible and serves rays alone. It hangs on the archers'
// parent and not on the scaled frame, so its size does not change with cellSize.
void Surface(engine::Transform& units) {
    engine::GameObject& surface = Child(units, "Board Surface", engine::Vector3(0.0f));
    surface.AddComponent<engine::BoxCollider>(engine::Vector3(SurfaceSize, 0.01f, SurfaceSize));
    surface.SetLayer(engine::LayerMask::NameToLayer("ArrowsPlayer"));
}

void PlaceCrew(Merger& board, engine::Transform& units, const std::vector<BattleSettings::Unit>& crew) {
    const std::vector<Merger::Cell>& cells = board.Cells();
    if (crew.size() > cells.size())
        spdlog::error(
            "data: the starting crew has {} archers but the first pit of army.json has only {} cells; "
            "the last archers are left out",
            crew.size(), cells.size());
    for (size_t i = 0; i < crew.size() && i < cells.size(); ++i) {
        const engine::Vector3 at{static_cast<float>(cells[i].x) * board.cellSize, 0.0f,
                                 static_cast<float>(cells[i].y) * board.cellSize};
        engine::Templates::Spawn(MergeBoardTemplate::ArcherName(crew[i].level), units, at,
                                 engine::math::Identity());
    }
}

}  // namespace

// Registration and spawning both take the template's name from here, so the two cannot drift
// apart.
std::string MergeBoardTemplate::ArcherName(int level) {
    return fmt::format("Player Archer {}", level);
}

void MergeBoardTemplate::RegisterArchers() {
    const int levels = static_cast<int>(ArcherTemplate::Units().size());
    for (int level = 1; level <= levels; ++level) {
        engine::Templates::Register(ArcherName(level), [level]() -> engine::GameObject& {
            engine::GameObject& archer =
                ArcherTemplate::Build(level, Scenes::Figures::Team::Player, engine::Vector3(0.0f))
                    .GetGameObject();
            SetLayerBelow(archer.GetTransform(), engine::LayerMask::NameToLayer("Player"));
            return archer;
        });
    }
}

void MergeBoardTemplate::Build(Kelmor_Game::Gameplay::Bastion& bastion, float roofHeight,
                               const std::vector<BattleSettings::Unit>& crew, const ArmySettings& army,
                               std::vector<engine::Handle<Template::Managers::InitObject>>& startables) {
    RegisterArchers();
    engine::GameObject& root = bastion.GetGameObject();
    engine::Transform* units = bastion.persons.Get();
    assert(units && "the bastion's archers' parent is built before its board");
    units->SetLocalPosition({0.0f, roofHeight + PlatformThickness, 0.0f});
    units->SetLocalEulerAngles({0.0f, FacingEnemy, 0.0f});

    auto& prices = root.AddComponent<Kelmor_Game::CostList>();
    prices.cost = army.cost;
    Merger& board = root.AddComponent<Merger>();
    engine::GameObject& frame = Child(*units, "Board", engine::Vector3(0.0f));
    frame.GetTransform().SetLocalScale(engine::Vector3(army.cellSize));
    board.persons = &frame.GetTransform();
    board.cellSize = army.cellSize;
    board.currentPit = army.currentPit;
    board.jointScale = army.jointScale;
    board.jointTime = army.jointTime;
    board.jointVibrato = army.jointVibrato;
    board.costList = &prices;
    board.startArrowmans.reserve(12);
    for (const ArmySettings::Pit& pit : army.pits) {
        // The pit's podium comes from the bastion's skin (BastionSkinsManager).
        board.pits.push_back({nullptr, pit.XSize, pit.ZSize, pit.cameraOffcet});
    }
    board.cellSelect = &Highlight(frame.GetTransform(), board);
    Kelmor_Game::UI::ArcherLevelBadges::AddTo(board);
    board.particles = &Burst(*units);
    Surface(*units);
    auto& armySave = units->GetGameObject().AddComponent<Kelmor_Game::SaveLoad>();
    armySave.merger = &board;
    PlaceCrew(board, *units, crew);
    startables.emplace_back(&board);
    startables.emplace_back(&armySave);
}

}  // namespace Scenes
