#include "game/Kelmor_Game/Env/detail/PropShapes.h"

#include <tuple>
#include <vector>

#include "engine/render/Colors.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace Kelmor_Game::Env::detail {
namespace {

using engine::Color;
namespace Colors = engine::Colors;
using engine::Vector3;

struct Kind {
    std::string_view name;
    bool far;
    // Compared as text with the part colours, so it must be spelled exactly like them, letter case
    // included, or a tint has no effect.
    const char* main;                                                           // the colour a tint replaces
    std::vector<std::tuple<const char*, Vector3, Vector3, const char*>> parts;  // shape, offset, size, colour
};

// Sizes are of unit primitives (box 1, sphere and cone radius 0.5, height 1); a level
// designer's tint replaces each kind's main colour.
const std::vector<Kind>& Kinds() {
    // Built on the first call and never changed, so pointers to its entries stay valid. Offsets
    // give a part's centre: the tree trunk, 2 high at 1, stands from 0 to 2, and its crown, 2.6
    // high at 3, spans 1.7 to 4.3 and overlaps it. Some shapes are sunk on purpose of their
    // offset: the dune, 4 high at -0.8, shows only its top 1.2 above the ground.
    static const std::vector<Kind> kinds{
        {"tree",
         false,
         "#4E9A3A",
         {{"cylinder", {0, 1.0f, 0}, {0.5f, 2.0f, 0.5f}, "#7A5534"},
          {"sphere", {0, 3.0f, 0}, {3.0f, 2.6f, 3.0f}, "#4E9A3A"},
          {"sphere", {0.6f, 3.9f, 0.3f}, {1.8f, 1.6f, 1.8f}, "#5DAE45"}}},
        {"pine",
         false,
         "#2F6E3B",
         {{"cylinder", {0, 0.6f, 0}, {0.4f, 1.2f, 0.4f}, "#6B4A2E"},
          {"cone", {0, 2.2f, 0}, {2.6f, 2.6f, 2.6f}, "#2F6E3B"},
          {"cone", {0, 3.6f, 0}, {1.8f, 2.0f, 1.8f}, "#2F6E3B"}}},
        {"snowyPine",
         false,
         "#3C6B55",
         {{"cylinder", {0, 0.6f, 0}, {0.4f, 1.2f, 0.4f}, "#5E4630"},
          {"cone", {0, 2.2f, 0}, {2.6f, 2.6f, 2.6f}, "#3C6B55"},
          {"cone", {0, 3.6f, 0}, {1.8f, 2.0f, 1.8f}, "#F4F8FC"}}},
        {"bush",
         false,
         "#4F9140",
         {{"sphere", {0, 0.4f, 0}, {1.6f, 1.0f, 1.4f}, "#4F9140"},
          {"sphere", {0.5f, 0.5f, 0.2f}, {1.0f, 0.8f, 1.0f}, "#5FA64C"}}},
        {"rock",
         false,
         "#8E8C88",
         {{"sphere", {0, 0.3f, 0}, {1.8f, 1.0f, 1.4f}, "#8E8C88"},
          {"sphere", {0.6f, 0.2f, 0.4f}, {0.9f, 0.6f, 0.8f}, "#A3A19C"}}},
        {"snowdrift", false, "#F2F6FA", {{"sphere", {0, 0.0f, 0}, {4.0f, 1.2f, 2.6f}, "#F2F6FA"}}},
        {"dune", false, "#E2B87A", {{"sphere", {0, -0.8f, 0}, {10.0f, 4.0f, 6.0f}, "#E2B87A"}}},
        {"cactus",
         false,
         "#4F8A4A",
         {{"cylinder", {0, 1.2f, 0}, {0.5f, 2.4f, 0.5f}, "#4F8A4A"},
          {"cylinder", {0.55f, 1.5f, 0}, {0.3f, 1.0f, 0.3f}, "#4F8A4A"},
          {"box", {0.35f, 1.05f, 0}, {0.5f, 0.22f, 0.22f}, "#4F8A4A"}}},
        {"hill", true, "#6FA652", {{"sphere", {0, -2.0f, 0}, {26.0f, 12.0f, 16.0f}, "#6FA652"}}},
        {"mountain",
         true,
         "#8A96A8",
         {{"cone", {0, 7.0f, 0}, {22.0f, 14.0f, 22.0f}, "#8A96A8"},
          {"cone", {0, 11.5f, 0}, {9.0f, 5.0f, 9.0f}, "#F5F8FB"}}},
        {"mesa",
         true,
         "#B8643E",
         {{"box", {0, 4.0f, 0}, {16.0f, 8.0f, 10.0f}, "#B8643E"},
          {"box", {0, 8.3f, 0}, {13.0f, 0.6f, 8.0f}, "#C9784C"}}},
    };
    return kinds;
}

const Kind* FindKind(std::string_view name) {
    for (const Kind& kind : Kinds()) {
        if (kind.name == name) return &kind;
    }
    // Null marks an unknown name; both callers check for it.
    return nullptr;
}

}  // namespace

bool PropShapes::IsFar(std::string_view kind) {
    const Kind* found = FindKind(kind);
    // An unknown kind counts as near.
    return found && found->far;
}

void PropShapes::Build(std::string_view kind, engine::Transform& parent, const Vector3& position, float yaw,
                       float scale, const std::optional<Color>& tint) {
    const Kind* found = FindKind(kind);
    // An unknown kind adds nothing to the scene.
    if (!found) return;
    engine::GameObject& prop = engine::GameObject::Create(std::string(kind));
    engine::Transform& transform = prop.GetTransform();
    transform.SetParent(&parent);
    transform.SetLocalPosition(position);
    transform.SetLocalEulerAngles({0.0f, yaw, 0.0f});
    // Set on the prop's root, so part offsets and sizes grow together: a pine 4.6 high at scale
    // 1.3 becomes 5.98 high. With the pivot at the base, scaling does not lift the prop off the
    // ground.
    transform.SetLocalScale(Vector3(scale));
    for (const auto& [shape, offset, size, color] : found->parts) {
        // The view makes this a comparison of characters rather than of addresses. For a tinted
        // tree only the large crown sphere changes; the trunk and the smaller, lighter sphere have
        // other colours and keep them.
        const bool tinted = tint && std::string_view(color) == found->main;
        AddPart(prop, {shape, offset, size, tinted ? *tint : Colors::FromHex(color)});
    }
}

void PropShapes::AddPart(engine::GameObject& prop, const Part& part) {
    engine::GameObject& piece = engine::GameObject::Create(part.shape);
    engine::Transform& transform = piece.GetTransform();
    transform.SetParent(&prop.GetTransform());
    transform.SetLocalPosition(part.offset);
    // The primitives are one unit across, so the scale is the part's full size before the prop's
    // own scale.
    transform.SetLocalScale(part.size);
    piece.AddComponent<engine::MeshRenderer>(MeshOf(part.shape), MaterialOf(part.color));
}

std::shared_ptr<const engine::Mesh> PropShapes::MeshOf(const char* shape) {
    // The map's transparent comparator allows a lookup by the raw characters without building a
    // string.
    const auto found = meshes.find(shape);
    if (found != meshes.end()) return found->second;
    const std::string_view name = shape;
    // Each primitive is made at unit size, which AddPart relies on when it scales. A name other
    // than box, sphere or cone ends up as a cylinder, so a new shape needs its own branch here.
    engine::Mesh mesh = name == "box"      ? engine::Primitives::Box()
                        : name == "sphere" ? engine::Primitives::Sphere(0.5f, 10, 6)
                        : name == "cone"   ? engine::Primitives::Cone(0.5f, 1.0f, 8)
                                           : engine::Primitives::Cylinder(0.5f, 1.0f, 8);
    auto made = std::make_shared<const engine::Mesh>(std::move(mesh));
    meshes.emplace(shape, made);
    return made;
}

std::shared_ptr<engine::Material> PropShapes::MaterialOf(const Color& color) {
    // Colours with the same hex text get the same material object, so a change made to that object
    // reaches the other props using it.
    const std::string key = Colors::ToHex(color);
    const auto found = materials.find(key);
    if (found != materials.end()) return found->second;
    auto made = std::make_shared<engine::Material>(color);
    materials.emplace(key, made);
    return made;
}

}  // namespace Kelmor_Game::Env::detail
