#include "game/Scenes/Figures/MapFigure.h"

#include "engine/core/Transform.h"
#include "engine/figures/PartCache.h"
#include "engine/figures/Parts.h"
#include "engine/figures/Pose.h"
#include "engine/render/Colors.h"
#include "engine/render/Primitives.h"

namespace Scenes::Figures {

using namespace engine;
using namespace engine::figures;

using Clip = std::shared_ptr<AnimationClip>;

namespace {

constexpr int L = 0;
constexpr int R = 1;

Pose Ready() {
    Pose p;
    p.Move(bones::Hips, {0.0f, HipHeight - 0.02f, 0.0f})
        .Turn(bones::Hips, Vector3(0.0f))
        .Turn(bones::Spine, Vector3(4.0f, 0.0f, 0.0f))
        .Turn(bones::Chest, Vector3(0.0f))
        .Turn(bones::Head, Vector3(0.0f));
    for (int s = 0; s < 2; ++s) {
        const float side = s == L ? -1.0f : 1.0f;
        p.Turn(bones::UpperArm[s], Vector3(-10.0f, 0.0f, side * 12.0f))
            .Turn(bones::LowerArm[s], Vector3(-35.0f, 0.0f, 0.0f))
            .Turn(bones::UpperLeg[s], Vector3(-4.0f, 0.0f, side * 5.0f))
            .Turn(bones::LowerLeg[s], Vector3(8.0f, 0.0f, 0.0f))
            .Turn(bones::Foot[s], Vector3(-4.0f, 0.0f, -side * 5.0f));
    }
    return p;
}

Pose Step(float stride) {
    Pose p = Ready();
    p.Turn(bones::UpperLeg[L], Vector3(-stride, 0.0f, -4.0f))
        .Turn(bones::UpperLeg[R], Vector3(stride, 0.0f, 4.0f))
        .Turn(bones::LowerLeg[L], Vector3(stride > 0 ? 8.0f : 50.0f, 0.0f, 0.0f))
        .Turn(bones::LowerLeg[R], Vector3(stride < 0 ? 8.0f : 50.0f, 0.0f, 0.0f))
        .Turn(bones::UpperArm[L], Vector3(stride * 0.8f, 0.0f, -10.0f))
        .Turn(bones::UpperArm[R], Vector3(-stride * 0.8f, 0.0f, 10.0f))
        .Move(bones::Hips, {0.0f, HipHeight - 0.02f - std::abs(stride) * 0.001f, 0.0f});
    return p;
}

Pose Swing(bool raised) {
    Pose p = Ready();
    if (raised) {
        p.Turn(bones::UpperArm[R], Vector3(-150.0f, 0.0f, 25.0f))
            .Turn(bones::LowerArm[R], Vector3(-40.0f, 0.0f, 0.0f))
            .Turn(bones::Chest, Vector3(-8.0f, 25.0f, 0.0f));
    } else {
        p.Turn(bones::UpperArm[R], Vector3(-60.0f, 0.0f, -10.0f))
            .Turn(bones::LowerArm[R], Vector3(-10.0f, 0.0f, 0.0f))
            .Turn(bones::Chest, Vector3(15.0f, -25.0f, 0.0f))
            .Turn(bones::UpperLeg[L], Vector3(-35.0f, 0.0f, -5.0f))
            .Turn(bones::LowerLeg[L], Vector3(35.0f, 0.0f, 0.0f))
            .Move(bones::Hips, {0.0f, HipHeight - 0.08f, 0.0f});
    }
    return p;
}

Pose Cheer(float bounce) {
    Pose p = Ready();
    p.Turn(bones::UpperArm[R], Vector3(0.0f, 0.0f, 165.0f - bounce))
        .Turn(bones::LowerArm[R], Vector3(0.0f, 0.0f, 10.0f))
        .Turn(bones::UpperArm[L], Vector3(0.0f, 0.0f, -40.0f - bounce))
        .Turn(bones::Head, Vector3(-15.0f, 0.0f, 0.0f))
        .Move(bones::Hips, {0.0f, HipHeight - 0.02f + bounce * 0.003f, 0.0f});
    return p;
}

Pose Fallen(float t) {
    Pose p = Ready();
    p.Turn(bones::Hips, Vector3(-88.0f * t, 0.0f, 10.0f * t))
        .Move(bones::Hips, {0.0f, HipHeight - 0.02f - 0.78f * t, -0.35f * t})
        .Turn(bones::Spine, Vector3(-10.0f * t, 0.0f, 0.0f))
        .Turn(bones::Head, Vector3(-20.0f * t, 30.0f * t, 0.0f))
        .Turn(bones::UpperArm[L], Vector3(0.0f, 0.0f, -80.0f * t))
        .Turn(bones::UpperArm[R], Vector3(0.0f, 0.0f, 95.0f * t))
        .Turn(bones::UpperLeg[L], Vector3(-10.0f * t, 0.0f, -15.0f * t))
        .Turn(bones::LowerLeg[R], Vector3(40.0f * t, 0.0f, 0.0f));
    return p;
}

std::shared_ptr<AnimatorController> MakeController() {
    auto c = std::make_shared<AnimatorController>("MapCharacter");
    c->AddInt("animInt");
    const int base = c->AddLayer("Base");
    Clip attack = Keys("Attack", 0.9f, true,
                       {{0.0f, Ready()}, {0.3f, Swing(true)}, {0.45f, Swing(false)}, {0.9f, Ready()}});
    attack->AddEvent(0.45f, "MakeSwordAttack");
    const Clip clips[5] = {
        Keys("Idle", 2.0f, true,
             {{0.0f, Ready()},
              {1.0f, Ready().With(Pose{}.Turn(bones::Chest, Vector3(-3.0f, 0.0f, 0.0f)))},
              {2.0f, Ready()}}),
        Keys("Walk", 0.8f, true,
             {{0.0f, Step(28.0f)},
              {0.2f, Step(0.0f)},
              {0.4f, Step(-28.0f)},
              {0.6f, Step(0.0f)},
              {0.8f, Step(28.0f)}}),
        attack,
        Keys("Victory", 1.0f, true, {{0.0f, Cheer(0.0f)}, {0.5f, Cheer(20.0f)}, {1.0f, Cheer(0.0f)}}),
        Keys("Defeat", 0.9f, false,
             {{0.0f, Ready()}, {0.3f, Fallen(0.4f)}, {0.75f, Fallen(1.05f)}, {0.9f, Fallen(1.0f)}}),
    };
    for (int value = 0; value < 5; ++value) {
        const int state = c->AddState(base, clips[value]->Name(), clips[value]);
        c->AddTransition(base, AnimatorTransition::AnyState, state, value == 2 ? 0.1f : 0.2f)
            .When(AnimatorCondition::Equals("animInt", value));
    }
    return c;
}

MapFigureParts Build(const char* name, const HumanoidLook& look, float scale) {
    MapFigureParts parts;
    GameObject& root = GameObject::Create(name);
    parts.root = &root;
    GameObject& model = Node(root.GetTransform(), "Model", Vector3(0.0f));
    model.GetTransform().SetLocalScale(Vector3(scale));
    parts.model = &model;
    auto material = PartCache::SharedMaterial();
    parts.bones = BuildHumanoid(model, look, material);
    parts.animator = &model.AddComponent<Animator>();
    parts.animator->SetController(MapFigure::Controller());
    return parts;
}

}  // namespace

std::shared_ptr<const AnimatorController> MapFigure::Controller() {
    static const std::shared_ptr<const AnimatorController> controller = MakeController();
    return controller;
}

MapFigureParts MapFigure::BuildHero() {
    HumanoidLook look;
    look.shirt = Colors::FromHex("#2F5FD0");
    look.trousers = Colors::FromHex("#3A3A48");
    look.hair = Colors::FromHex("#D8A040");
    MapFigureParts parts = Build("MapHero", look, 1.0f);
    auto material = parts.bones.body->SharedMaterial();
    GameObject& cape = Node(*parts.bones.chest, "Cape", {0.0f, 0.22f, -0.13f}, {8.0f, 0.0f, 0.0f});
    MeshBuilder capeMesh;
    capeMesh.Add(Primitives::Box({0.36f, 0.62f, 0.03f}), At({0.0f, -0.28f, 0.0f}),
                 Colors::FromHex("#C83A32"));
    Draw(cape, capeMesh, material);
    GameObject& sword = Node(*parts.bones.hand[R], "Sword", {0.0f, -0.05f, 0.0f}, {-90.0f, 0.0f, 0.0f});
    MeshBuilder blade;
    blade
        .Add(Primitives::Box({0.05f, 0.62f, 0.015f}), At({0.0f, -0.38f, 0.0f}),
             Color(0.85f, 0.87f, 0.92f, 1.0f))
        .Add(Primitives::Box({0.2f, 0.03f, 0.04f}), At({0.0f, -0.06f, 0.0f}), Colors::FromHex("#E0B040"))
        .Add(Primitives::Cylinder(0.02f, 0.1f, 6), At({0.0f, 0.01f, 0.0f}), Colors::FromHex("#5A3A1E"));
    Draw(sword, blade, material);
    parts.weapon = &sword;
    return parts;
}

MapFigureParts MapFigure::BuildBoss(int region) {
    static constexpr Color Coats[4] = {{0.55f, 0.15f, 0.15f, 1.0f},
                                       {0.3f, 0.42f, 0.2f, 1.0f},
                                       {0.35f, 0.25f, 0.45f, 1.0f},
                                       {0.5f, 0.36f, 0.16f, 1.0f}};
    HumanoidLook look;
    look.shirt = Coats[((region % 4) + 4) % 4];
    look.trousers = Shade(look.shirt, -0.5f);
    look.skin = Color(0.72f, 0.6f, 0.5f, 1.0f);
    look.hair = Color(0.1f, 0.08f, 0.06f, 1.0f);
    look.bulk = 1.35f;
    look.beard = true;
    MapFigureParts parts = Build("MapBoss", look, 1.5f);
    auto material = parts.bones.body->SharedMaterial();
    GameObject& helmet = Node(*parts.bones.head, "Helmet", {0.0f, 0.2f, 0.0f});
    MeshBuilder horns;
    horns
        .Add(Primitives::Sphere(0.165f, 10, 6), At(Vector3(0.0f), Vector3(0.0f), {1.0f, 0.75f, 1.05f}),
             Color(0.5f, 0.5f, 0.55f, 1.0f))
        .Add(Primitives::Cone(0.05f, 0.25f, 6), At({-0.18f, 0.08f, 0.0f}, {0.0f, 0.0f, 55.0f}),
             Colors::FromHex("#EEE6D0"))
        .Add(Primitives::Cone(0.05f, 0.25f, 6), At({0.18f, 0.08f, 0.0f}, {0.0f, 0.0f, -55.0f}),
             Colors::FromHex("#EEE6D0"));
    Draw(helmet, horns, material);
    GameObject& axe = Node(*parts.bones.hand[R], "Axe", {0.0f, -0.05f, 0.0f}, {-90.0f, 0.0f, 0.0f});
    MeshBuilder axeMesh;
    axeMesh.Add(Primitives::Cylinder(0.025f, 0.8f, 6), At({0.0f, -0.3f, 0.0f}), Colors::FromHex("#5A3A1E"))
        .Add(Primitives::Box({0.03f, 0.22f, 0.2f}), At({0.0f, -0.6f, 0.1f}), Color(0.7f, 0.72f, 0.76f, 1.0f));
    Draw(axe, axeMesh, material);
    parts.weapon = &axe;
    return parts;
}

}  // namespace Scenes::Figures
