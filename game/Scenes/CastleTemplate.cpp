#include "game/Scenes/CastleTemplate.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Colors.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/Kelmor_Game/Castle.h"
#include "game/Kelmor_Game/Gameplay/Enemy_Bastion.h"
#include "game/Scenes/HorsemanTemplate.h"

namespace Scenes::CastleTemplate {

namespace {

/// The keep's size behind its gate (x deep, z wide), and the gate's opening.
constexpr float KeepDepth = 6.0f;
constexpr float KeepWidth = 9.0f;
constexpr float KeepHeight = 6.5f;
constexpr float GateWidth = 2.6f;
constexpr float GateHeight = 3.4f;
constexpr float Wall = 0.5f;

void Block(engine::Transform& parent, const char* name, engine::Vector3 centre, engine::Vector3 size,
           const std::shared_ptr<engine::Material>& material) {
    engine::GameObject& block = engine::GameObject::Create(name);
    block.GetTransform().SetParent(&parent, false);
    block.GetTransform().SetLocalPosition(centre);
    block.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(engine::Primitives::Box(size)),
                                             material);
}

/// The keep around the gate's middle at the origin: the front wall has the opening, the
/// rest is closed, so the horsemen inside are hidden until they ride out.
void BuildKeep(engine::Transform& root) {
    const auto stone = std::make_shared<engine::Material>(engine::Colors::FromHex("#8C8478"));
    const auto roof = std::make_shared<engine::Material>(engine::Colors::FromHex("#7A3B32"));
    const float side = (KeepWidth - GateWidth) * 0.5f;
    const float sideZ = (GateWidth + side) * 0.5f;
    Block(root, "Front Left", {0.0f, KeepHeight * 0.5f, -sideZ}, {Wall, KeepHeight, side}, stone);
    Block(root, "Front Right", {0.0f, KeepHeight * 0.5f, sideZ}, {Wall, KeepHeight, side}, stone);
    Block(root, "Lintel", {0.0f, (KeepHeight + GateHeight) * 0.5f, 0.0f},
          {Wall, KeepHeight - GateHeight, GateWidth}, stone);
    Block(root, "Back", {KeepDepth, KeepHeight * 0.5f, 0.0f}, {Wall, KeepHeight, KeepWidth}, stone);
    for (const float z : {-KeepWidth * 0.5f, KeepWidth * 0.5f})
        Block(root, "Side", {KeepDepth * 0.5f, KeepHeight * 0.5f, z}, {KeepDepth, KeepHeight, Wall}, stone);
    Block(root, "Roof", {KeepDepth * 0.5f, KeepHeight + 0.25f, 0.0f},
          {KeepDepth + 0.6f, 0.5f, KeepWidth + 0.6f}, roof);
    for (const float z : {-KeepWidth * 0.5f, KeepWidth * 0.5f})
        Block(root, "Turret", {0.0f, KeepHeight + 1.0f, z}, {1.4f, 2.0f, 1.4f}, stone);
}

/// The door hangs on a hinge at the opening's edge and swings out toward the battlefield.
engine::Transform& BuildDoor(engine::Transform& root) {
    engine::GameObject& hinge = engine::GameObject::Create("Door Hinge");
    hinge.GetTransform().SetParent(&root, false);
    hinge.GetTransform().SetLocalPosition({-Wall * 0.5f, 0.0f, -GateWidth * 0.5f});
    const auto wood = std::make_shared<engine::Material>(engine::Colors::FromHex("#6B4A2B"));
    const auto iron = std::make_shared<engine::Material>(engine::Colors::FromHex("#3A3A40"));
    Block(hinge.GetTransform(), "Door", {0.0f, GateHeight * 0.5f, GateWidth * 0.5f},
          {0.2f, GateHeight, GateWidth}, wood);
    for (const float y : {0.8f, GateHeight - 0.8f})
        Block(hinge.GetTransform(), "Band", {-0.12f, y, GateWidth * 0.5f}, {0.06f, 0.16f, GateWidth}, iron);
    return hinge.GetTransform();
}

}  // namespace

void Build(const CastleSettings& settings, Kelmor_Game::Gameplay::Enemy_Bastion& enemy) {
    if (settings.horsemen.empty()) return;
    const engine::Vector3 foot = enemy.GetGameObject().GetTransform().Position();
    engine::GameObject& root = engine::GameObject::Create("Enemy Castle");
    root.GetTransform().SetPosition(foot + settings.gate);
    BuildKeep(root.GetTransform());
    auto& castle = root.AddComponent<Kelmor_Game::Castle>();
    castle.door = &BuildDoor(root.GetTransform());
    engine::GameObject& inside = engine::GameObject::Create("Inside Gate");
    inside.GetTransform().SetParent(&root.GetTransform(), false);
    inside.GetTransform().SetLocalPosition({KeepDepth * 0.5f, 0.0f, 0.0f});
    castle.point = &inside.GetTransform();
    castle.moveDugration = settings.moveDuration;
    castle.startButton = StartButton;
    castle.OnStart += Template::Tweaks::Event<>::Listener::Bind<&Kelmor_Game::Castle::HideMainCanvas>(castle);
    castle.OnEnd += Template::Tweaks::Event<>::Listener::Bind<&Kelmor_Game::Castle::ShowMainCanvas>(castle);
    for (const CastleSettings::Horseman& horseman : settings.horsemen)
        HorsemanTemplate::Build(horseman.level, Scenes::Figures::Team::Enemy, *enemy.persons,
                                foot + horseman.place);
}

}  // namespace Scenes::CastleTemplate
