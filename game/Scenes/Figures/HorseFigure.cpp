#include "game/Scenes/Figures/HorseFigure.h"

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

constexpr const char* Legs[4] = {"FrontLeftLeg", "FrontRightLeg", "BackLeftLeg", "BackRightLeg"};
constexpr const char* Shins[4] = {"FrontLeftShin", "FrontRightShin", "BackLeftShin", "BackRightShin"};
constexpr float BodyHeight = 1.12f;

std::shared_ptr<AnimationClip> WalkClip() {
    // Diagonal pairs step together; the front shins fold back as they lift, the back ones forward.
    auto clip =
        ClipFromPoses("Walk", 1.0f, true,
                      {{0.0f,
                        {{Legs[0], {-24, 0, 0}},
                         {Legs[3], {-20, 0, 0}},
                         {Legs[1], {22, 0, 0}},
                         {Legs[2], {20, 0, 0}},
                         {Shins[1], {0, 0, 0}},
                         {Shins[2], {0, 0, 0}},
                         {Shins[0], {0, 0, 0}},
                         {Shins[3], {0, 0, 0}},
                         {"Neck", {-38, 0, 0}},
                         {"Tail", {35, 6, 0}}}},
                       {0.25f, {{Shins[1], {45, 0, 0}}, {Shins[2], {-40, 0, 0}}, {"Neck", {-44, 0, 0}}}},
                       {0.5f,
                        {{Legs[0], {22, 0, 0}},
                         {Legs[3], {20, 0, 0}},
                         {Legs[1], {-24, 0, 0}},
                         {Legs[2], {-20, 0, 0}},
                         {Shins[1], {0, 0, 0}},
                         {Shins[2], {0, 0, 0}},
                         {Shins[0], {0, 0, 0}},
                         {Shins[3], {0, 0, 0}},
                         {"Neck", {-38, 0, 0}},
                         {"Tail", {35, -6, 0}}}},
                       {0.75f, {{Shins[0], {45, 0, 0}}, {Shins[3], {-40, 0, 0}}, {"Neck", {-44, 0, 0}}}},
                       {1.0f,
                        {{Legs[0], {-24, 0, 0}},
                         {Legs[3], {-20, 0, 0}},
                         {Legs[1], {22, 0, 0}},
                         {Legs[2], {20, 0, 0}},
                         {Shins[0], {0, 0, 0}},
                         {Shins[3], {0, 0, 0}},
                         {Shins[1], {0, 0, 0}},
                         {Shins[2], {0, 0, 0}},
                         {"Neck", {-38, 0, 0}},
                         {"Tail", {35, 6, 0}}}}});
    BoneTrack& body = clip->Track("Body");
    for (int i = 0; i <= 4; ++i) {
        const float t = 0.25f * static_cast<float>(i);
        body.Position(t, {0.0f, BodyHeight + (i % 2 == 0 ? 0.0f : 0.035f), 0.0f});
    }
    return clip;
}

std::shared_ptr<AnimationClip> IdleClip() {
    auto clip = ClipFromPoses("Idle", 3.0f, true,
                              {{0.0f, {{"Neck", {-40, 0, 0}}, {"Head", {10, 0, 0}}, {"Tail", {30, 0, 0}}}},
                               {1.2f, {{"Neck", {-30, 8, 0}}, {"Head", {25, 0, 0}}, {"Tail", {32, 15, 0}}}},
                               {2.0f, {{"Tail", {30, -12, 0}}}},
                               {3.0f, {{"Neck", {-40, 0, 0}}, {"Head", {10, 0, 0}}, {"Tail", {30, 0, 0}}}}});
    for (const char* leg : Legs) clip->Track(leg).Rotation(0.0f, Vector3(0.0f));
    for (const char* shin : Shins) clip->Track(shin).Rotation(0.0f, Vector3(0.0f));
    clip->Track("Body").Position(0.0f, {0.0f, BodyHeight, 0.0f});
    return clip;
}

void BuildLegs(Transform& body, const Color& coat, const std::shared_ptr<Material>& material) {
    for (int i = 0; i < 4; ++i) {
        const float x = i % 2 == 0 ? -0.17f : 0.17f;
        const float z = i < 2 ? 0.5f : -0.5f;
        GameObject& leg = Node(body, Legs[i], {x, -0.12f, z});
        MeshBuilder upper;
        upper.Add(Primitives::Box({0.14f, 0.5f, 0.18f}), At({0.0f, -0.22f, 0.0f}), coat);
        Draw(leg, upper, material);
        GameObject& shin = Node(leg.GetTransform(), Shins[i], {0.0f, -0.46f, 0.0f});
        MeshBuilder lower;
        lower.Add(Primitives::Box({0.09f, 0.46f, 0.1f}), At({0.0f, -0.22f, 0.0f}), Shade(coat, -0.1f))
            .Add(Primitives::Box({0.12f, 0.08f, 0.14f}), At({0.0f, -0.48f, 0.01f}),
                 Color(0.15f, 0.12f, 0.1f, 1.0f));
        Draw(shin, lower, material);
    }
}

}  // namespace

std::shared_ptr<const AnimatorController> HorseFigure::Controller() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto made = std::make_shared<AnimatorController>("Horse");
        made->AddBool("Walk");
        const int base = made->AddLayer("Base");
        const int idle = made->AddState(base, "Idle", IdleClip());
        const int walk = made->AddState(base, "Walk", WalkClip());
        made->AddTransition(base, idle, walk, 0.25f).When(AnimatorCondition::If("Walk"));
        made->AddTransition(base, walk, idle, 0.3f).When(AnimatorCondition::IfNot("Walk"));
        return made;
    }();
    return controller;
}

HorseParts HorseFigure::Build(Team team, int riderLevel) {
    HorseParts parts;
    GameObject& root = GameObject::Create(team == Team::Player ? "Horse" : "EnemyHorse");
    parts.root = &root;
    auto material = PartCache::SharedMaterial();
    const Color coat = team == Team::Player ? Colors::FromHex("#8A5A33") : Colors::FromHex("#4A3A33");
    const Color cloth = team == Team::Player ? Colors::FromHex("#3A66D0") : Colors::FromHex("#C83A32");
    const Color mane = Colors::FromHex("#2A1E16");

    GameObject& body = Node(root.GetTransform(), "Body", {0.0f, BodyHeight, 0.0f});
    MeshBuilder torso;
    torso.Add(Primitives::Box({0.5f, 0.5f, 1.3f}), At(Vector3(0.0f)), coat)
        .Add(Primitives::Box({0.54f, 0.3f, 0.7f}), At({0.0f, 0.1f, 0.0f}), cloth)
        .Add(Primitives::Box({0.56f, 0.06f, 0.72f}), At({0.0f, -0.06f, 0.0f}), Colors::FromHex("#E8C048"))
        .Add(Primitives::Box({0.36f, 0.1f, 0.42f}), At({0.0f, 0.29f, 0.02f}), Colors::FromHex("#5A3A1E"));
    parts.body = &Draw(body, torso, material);
    parts.saddle = &Node(body.GetTransform(), "Saddle", {0.0f, 0.33f, 0.02f}).GetTransform();

    GameObject& neck = Node(body.GetTransform(), "Neck", {0.0f, 0.16f, 0.55f}, {-40.0f, 0.0f, 0.0f});
    MeshBuilder neckMesh;
    neckMesh.Add(Primitives::Box({0.24f, 0.62f, 0.3f}), At({0.0f, 0.26f, 0.0f}), coat)
        .Add(Primitives::Box({0.08f, 0.6f, 0.12f}), At({0.0f, 0.28f, -0.16f}), mane);
    Draw(neck, neckMesh, material);
    GameObject& head = Node(neck.GetTransform(), "Head", {0.0f, 0.56f, 0.0f}, {10.0f, 0.0f, 0.0f});
    MeshBuilder headMesh;
    headMesh.Add(Primitives::Box({0.22f, 0.24f, 0.55f}), At({0.0f, 0.0f, 0.18f}, {40.0f, 0.0f, 0.0f}), coat)
        .Add(Primitives::Box({0.05f, 0.05f, 0.05f}), At({-0.115f, 0.06f, 0.12f}),
             Color(0.05f, 0.05f, 0.05f, 1.0f))
        .Add(Primitives::Box({0.05f, 0.05f, 0.05f}), At({0.115f, 0.06f, 0.12f}),
             Color(0.05f, 0.05f, 0.05f, 1.0f))
        .Add(Primitives::Cone(0.04f, 0.14f, 4), At({-0.07f, 0.17f, -0.02f}), coat)
        .Add(Primitives::Cone(0.04f, 0.14f, 4), At({0.07f, 0.17f, -0.02f}), coat);
    Draw(head, headMesh, material);

    GameObject& tail = Node(body.GetTransform(), "Tail", {0.0f, 0.15f, -0.66f}, {30.0f, 0.0f, 0.0f});
    MeshBuilder tailMesh;
    tailMesh.Add(Primitives::Cone(0.08f, 0.55f, 6), At({0.0f, -0.26f, 0.0f}, {180.0f, 0.0f, 0.0f}), mane);
    Draw(tail, tailMesh, material);
    BuildLegs(body.GetTransform(), coat, material);

    parts.animator = &root.AddComponent<Animator>();
    parts.animator->SetController(Controller());
    root.GetComponentsInChildren(parts.renderers, true);
    if (riderLevel > 0) {
        ArcherParts rider = ArcherFigure::Build({team, riderLevel}, ArcherFigure::Role::Rider, "Rider");
        Transform& seat = rider.root->GetTransform();
        seat.SetParent(parts.saddle, false);
        seat.SetLocalPosition({0.0f, -HipHeight * rider.root->GetTransform().LocalScale().y + 0.06f, 0.0f});
        parts.rider = std::move(rider);
    }
    return parts;
}

}  // namespace Scenes::Figures
