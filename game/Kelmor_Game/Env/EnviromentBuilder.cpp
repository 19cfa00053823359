#include "game/Kelmor_Game/Env/EnviromentBuilder.h"

#include <cstdint>
#include <random>
#include <string_view>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/Kelmor_Game/Env/EnviromentCatalog.h"
#include "game/Kelmor_Game/Env/detail/PropShapes.h"

namespace Kelmor_Game::Env {
namespace {

// Props keep clear of the battle lane (z near 0) and of the camera side (z below 0).
constexpr float NearBandStart = 10.0f;
constexpr float FarBandDepth = 25.0f;
constexpr float TerrainThickness = 0.04f;
// The terrain runs on past the ground to the sides and the back, under the far props, until
// the fog hides its edge.
constexpr float TerrainSideMargin = 90.0f;
constexpr float TerrainBackMargin = 110.0f;

// A seed from the environment's name, the same on every platform and run.
std::uint32_t SeedOf(std::string_view name) {
    // FNV-1a: xor the byte in first, then multiply, wrapping at 32 bits. The cast keeps bytes
    // above 127 from being sign-extended where char is signed.
    std::uint32_t hash = 2166136261u;
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash;
}

// The standard distribution requires min <= max.
float Uniform(std::mt19937& random, float min, float max) {
    return std::uniform_real_distribution<float>(min, max)(random);
}

void AddTerrain(engine::GameObject& root, const EnviromentVariant& variant,
                const engine::Vector3& groundSize) {
    engine::GameObject& terrain = engine::GameObject::Create("Terrain");
    terrain.GetTransform().SetParent(&root.GetTransform());
    // Half the thickness lifts the slab so that it rests on height 0. Half the back margin in z
    // makes the extra depth extend only backwards: a ground 60 deep gives a slab 170 deep centred
    // at 55, from -30 (the ground's own front edge) to 140.
    terrain.GetTransform().SetLocalPosition({0.0f, TerrainThickness * 0.5f, TerrainBackMargin * 0.5f});
    const engine::Vector3 size{groundSize.x + 2.0f * TerrainSideMargin, TerrainThickness,
                               groundSize.z + TerrainBackMargin};
    terrain
        .AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(engine::Primitives::Box(size)),
                                            std::make_shared<engine::Material>(variant.terrain))
        .castShadows = false;
}

void ScatterProps(engine::GameObject& root, const EnviromentVariant& variant,
                  const engine::Vector3& groundSize, detail::PropShapes& shapes) {
    // One generator serves the whole variant, so changing a group's count also moves the props of
    // the groups after it. Other variants keep their layout, having their own seeds.
    std::mt19937 random(SeedOf(variant.name));
    const float halfX = groundSize.x * 0.5f;
    const float halfZ = groundSize.z * 0.5f;
    for (const EnviromentVariant::Props& props : variant.props) {
        const bool far = detail::PropShapes::IsFar(props.kind);
        for (int i = 0; i < props.count; ++i) {
            // For a ground 60 deep, near props get z from 10 to 29 and far props from 28 to 55.
            // Near props stay 2 inside the side edges, while far ones may stand up to 20 beyond
            // them.
            const engine::Vector3 position =
                far ? engine::Vector3(Uniform(random, -halfX - 20.0f, halfX + 20.0f), 0.0f,
                                      Uniform(random, halfZ - 2.0f, halfZ + FarBandDepth))
                    : engine::Vector3(Uniform(random, -halfX + 2.0f, halfX - 2.0f), 0.0f,
                                      Uniform(random, std::min(NearBandStart, halfZ), halfZ - 1.0f));
            shapes.Build(props.kind, root.GetTransform(), position, Uniform(random, 0.0f, 360.0f),
                         Uniform(random, 0.7f, 1.3f), props.color);
        }
    }
}

EnviromentOptions& BuildVariant(const EnviromentVariant& variant, const engine::Vector3& groundSize,
                                detail::PropShapes& shapes) {
    engine::GameObject& root = engine::GameObject::Create("Environment " + variant.name);
    auto& options = root.AddComponent<EnviromentOptions>();
    options.enviromentSittings = variant.fog;
    options.skyColor = variant.sky;
    options.lightColor = variant.light;
    options.lightIntensity = variant.lightIntensity;
    options.ambientLight = variant.ambient;
    AddTerrain(root, variant, groundSize);
    ScatterProps(root, variant, groundSize, shapes);
    // Hidden until the manager shows the level's choice.
    root.SetActive(false);
    return options;
}

}  // namespace

EnviromentsManager& EnviromentBuilder::Build(const std::vector<EnviromentVariant>& variants,
                                             const engine::Vector3& groundSize) {
    auto& manager = engine::GameObject::Create("Environments").AddComponent<EnviromentsManager>();
    // Shared by the variants, so props of different environments reuse the same meshes and
    // materials.
    detail::PropShapes shapes;
    for (const EnviromentVariant& variant : variants)
        manager.enviroments.emplace_back(&BuildVariant(variant, groundSize, shapes));
    return manager;
}

EnviromentsManager& EnviromentBuilder::BuildShipped(const engine::Vector3& groundSize) {
    engine::DataProblems problems;
    const std::vector<EnviromentVariant> variants = EnviromentCatalog::Load(problems);
    engine::LogDataProblems(problems);
    return Build(variants, groundSize);
}

}  // namespace Kelmor_Game::Env
