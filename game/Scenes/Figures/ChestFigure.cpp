#include "game/Scenes/Figures/ChestFigure.h"

#include "engine/core/Transform.h"
#include "engine/figures/PartCache.h"
#include "engine/figures/Parts.h"
#include "engine/figures/PoseKey.h"
#include "engine/render/Colors.h"
#include "engine/render/Primitives.h"

namespace Scenes::Figures {

using namespace engine;
using namespace engine::figures;

namespace {

constexpr float Float = 0.15f;  // height of the body above the root while idle

std::shared_ptr<AnimationClip> Rotate() {
    auto clip = std::make_shared<AnimationClip>("ChestRotate", 6.0f, true);
    BoneTrack& body = clip->Track("ChestBody");
    body.interpolation = Interpolation::Linear;
    for (int i = 0; i <= 6; ++i) {
        const float t = static_cast<float>(i);
        body.Rotation(t, Vector3(0.0f, 60.0f * t, 0.0f));
    }
    BoneTrack& lift = clip->Track("ChestLift");
    for (int i = 0; i <= 4; ++i) {
        const float t = 1.5f * static_cast<float>(i);
        lift.Position(t, {0.0f, Float + (i % 2 == 0 ? 0.0f : 0.08f), 0.0f});
    }
    clip->Track("Lid").Rotation(0.0f, Vector3(0.0f));
    return clip;
}

std::shared_ptr<AnimationClip> Open() {
    auto clip = ClipFromPoses("ChestCustomNonRot", 1.2f, false,
                              {{0.0f, {{"ChestBody", {0, 0, 0}}, {"Lid", {0, 0, 0}}}},
                               {0.25f, {{"ChestBody", {0, 0, 6}}, {"Lid", {0, 0, 0}}}},
                               {0.4f, {{"ChestBody", {0, 0, -6}}, {"Lid", {-10, 0, 0}}}},
                               {0.6f, {{"ChestBody", {0, 0, 0}}, {"Lid", {-125, 0, 0}}}},
                               {0.8f, {{"Lid", {-100, 0, 0}}}},
                               {1.2f, {{"ChestBody", {0, 0, 0}}, {"Lid", {-110, 0, 0}}}}});
    BoneTrack& lift = clip->Track("ChestLift");
    lift.Position(0.0f, {0.0f, Float, 0.0f})
        .Position(0.3f, {0.0f, 0.0f, 0.0f})
        .Position(0.5f, {0.0f, 0.35f, 0.0f})
        .Position(0.75f, {0.0f, 0.0f, 0.0f})
        .Position(1.2f, {0.0f, 0.0f, 0.0f});
    return clip;
}

}  // namespace

std::shared_ptr<const AnimatorController> ChestFigure::Controller() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto made = std::make_shared<AnimatorController>("Chest");
        const int base = made->AddLayer("Base");
        made->AddState(base, "ChestRotate", Rotate());
        made->AddState(base, "ChestCustomNonRot", Open());
        return made;
    }();
    return controller;
}

ChestParts ChestFigure::Build() {
    ChestParts parts;
    GameObject& root = GameObject::Create("KeyChest");
    parts.root = &root;
    auto material = PartCache::SharedMaterial();
    const Color wood = Colors::FromHex("#9A5E2C");
    const Color dark = Colors::FromHex("#6A3E1C");
    const Color band = Colors::FromHex("#D8B04A");
    GameObject& lift = Node(root.GetTransform(), "ChestLift", {0.0f, Float, 0.0f});
    GameObject& body = Node(lift.GetTransform(), "ChestBody", Vector3(0.0f));
    MeshBuilder box;
    box.Add(Primitives::Box({0.9f, 0.5f, 0.6f}), At({0.0f, 0.25f, 0.0f}), wood)
        .Add(Primitives::Box({0.84f, 0.04f, 0.54f}), At({0.0f, 0.5f, 0.0f}), Colors::FromHex("#F0C838"))
        .Add(Primitives::Box({0.08f, 0.52f, 0.62f}), At({-0.3f, 0.25f, 0.0f}), band)
        .Add(Primitives::Box({0.08f, 0.52f, 0.62f}), At({0.3f, 0.25f, 0.0f}), band)
        .Add(Primitives::Box({0.92f, 0.06f, 0.62f}), At({0.0f, 0.03f, 0.0f}), dark)
        .Add(Primitives::Box({0.14f, 0.16f, 0.05f}), At({0.0f, 0.42f, 0.31f}), band);
    for (int i = 0; i < 5; ++i) {
        const float x = -0.3f + 0.15f * static_cast<float>(i);
        box.Add(Primitives::Cylinder(0.06f, 0.02f, 8), At({x, 0.53f, 0.08f * static_cast<float>(i % 2)}),
                Colors::FromHex("#FFD850"));
    }
    parts.renderer = &Draw(body, box, material);
    parts.body = &body.GetTransform();
    GameObject& lid = Node(body.GetTransform(), "Lid", {0.0f, 0.5f, -0.3f});
    MeshBuilder top;
    top.Add(Primitives::Box({0.92f, 0.2f, 0.62f}), At({0.0f, 0.1f, 0.3f}), Colors::FromHex("#A8662E"))
        .Add(Primitives::Box({0.08f, 0.22f, 0.64f}), At({-0.3f, 0.1f, 0.3f}), band)
        .Add(Primitives::Box({0.08f, 0.22f, 0.64f}), At({0.3f, 0.1f, 0.3f}), band)
        .Add(Primitives::Box({0.1f, 0.1f, 0.05f}), At({0.0f, 0.03f, 0.62f}), band);
    Draw(lid, top, material);
    parts.lid = &lid.GetTransform();
    parts.animator = &root.AddComponent<Animator>();
    parts.animator->SetController(Controller());
    return parts;
}

}  // namespace Scenes::Figures
