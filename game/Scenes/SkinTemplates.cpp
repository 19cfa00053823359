#include "game/Scenes/SkinTemplates.h"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "engine/figures/Parts.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Templates.h"
#include "game/Scenes/SkinTowerTemplate.h"

namespace Scenes {

namespace {

using engine::figures::Node;

constexpr float PlatformThickness = 0.25f;
constexpr float PlatformMargin = 0.3f;
constexpr float TileInset = 0.08f;
constexpr float TileThickness = 0.03f;

void DrawBox(engine::GameObject& object, engine::Vector3 size, std::shared_ptr<engine::Material> look) {
    object
        .AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(engine::Primitives::Box(size)),
                                            std::move(look))
        .castShadows = false;
}

/// The roof platform of one pit, tiled cell by cell, its top at the archers' feet; the
/// podium's own origin is the archers' parent's, where the skin manager spawns it.
engine::GameObject& Podium(const SkinSettings::PodiumLook& look, const ArmySettings::Pit& pit, float cellSize,
                           int index) {
    engine::GameObject& podium = engine::GameObject::Create(fmt::format("Podium {}", index));
    const float cellsX = pit.XSize.y - pit.XSize.x + 1.0f;
    const float cellsZ = pit.ZSize.y - pit.ZSize.x + 1.0f;
    const engine::Vector3 centre{(pit.XSize.x + pit.XSize.y) * 0.5f * cellSize, -PlatformThickness * 0.5f,
                                 (pit.ZSize.x + pit.ZSize.y) * 0.5f * cellSize};
    engine::GameObject& platform = Node(podium.GetTransform(), fmt::format("Pit {}", index), centre);
    DrawBox(platform,
            {cellsX * cellSize + PlatformMargin, PlatformThickness, cellsZ * cellSize + PlatformMargin},
            std::make_shared<engine::Material>(look.frame));
    const auto light = std::make_shared<engine::Material>(look.light);
    const auto dark = std::make_shared<engine::Material>(look.dark);
    const engine::Vector3 tile{cellSize - TileInset, TileThickness, cellSize - TileInset};
    for (int x = static_cast<int>(pit.XSize.x); static_cast<float>(x) < pit.XSize.y + 1.0f; ++x) {
        for (int z = static_cast<int>(pit.ZSize.x); static_cast<float>(z) < pit.ZSize.y + 1.0f; ++z) {
            const engine::Vector3 at{static_cast<float>(x) * cellSize - centre.x,
                                     PlatformThickness * 0.5f - TileThickness * 0.5f + 0.001f,
                                     static_cast<float>(z) * cellSize - centre.z};
            DrawBox(Node(platform.GetTransform(), "Cell", at), tile, (x + z) % 2 == 0 ? light : dark);
        }
    }
    return podium;
}

}  // namespace

void SkinTemplates::Register(const SkinSettings& skins, float height, const ArmySettings& army) {
    for (size_t i = 0; i < skins.skins.size(); ++i) {
        const SkinSettings::Skin& skin = skins.skins[i];
        const int id = static_cast<int>(i);
        engine::Templates::Register(SkinSettings::TowerName(id),
                                    [look = skin.tower, height]() -> engine::GameObject& {
                                        return SkinTowerTemplate::Build(look, height);
                                    });
        for (size_t pit = 0; pit < army.pits.size(); ++pit) {
            engine::Templates::Register(SkinSettings::PodiumName(id, static_cast<int>(pit)),
                                        [look = skin.podium, shape = army.pits[pit], cellSize = army.cellSize,
                                         pit]() -> engine::GameObject& {
                                            return Podium(look, shape, cellSize, static_cast<int>(pit));
                                        });
        }
    }
}

}  // namespace Scenes
