#include "game/Scenes/Figures/BossFigure.h"

#include "engine/core/Transform.h"
#include "engine/figures/PartCache.h"
#include "engine/figures/Parts.h"
#include "engine/figures/Pose.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Colors.h"
#include "engine/render/Primitives.h"

namespace Scenes::Figures {

using namespace engine;
using namespace engine::figures;

using Clip = std::shared_ptr<AnimationClip>;

namespace {

constexpr float Scale = 2.6f;
constexpr int L = 0;
constexpr int R = 1;

Pose Stance() {
    Pose p;
    p.Move(bones::Hips, {0.0f, HipHeight - 0.03f, 0.0f})
        .Turn(bones::Hips, Vector3(0.0f))
        .Turn(bones::Spine, Vector3(8.0f, 0.0f, 0.0f))
        .Turn(bones::Chest, Vector3(4.0f, 0.0f, 0.0f))
        .Turn(bones::Neck, Vector3(-6.0f, 0.0f, 0.0f))
        .Turn(bones::Head, Vector3(-4.0f, 0.0f, 0.0f));
    for (int s = 0; s < 2; ++s) {
        const float side = s == L ? -1.0f : 1.0f;
        p.Turn(bones::UpperArm[s], Vector3(-8.0f, 0.0f, side * 18.0f))
            .Turn(bones::LowerArm[s], Vector3(-30.0f, 0.0f, 0.0f))
            .Turn(bones::Hand[s], Vector3(0.0f))
            .Turn(bones::UpperLeg[s], Vector3(-8.0f, 0.0f, side * 7.0f))
            .Turn(bones::LowerLeg[s], Vector3(14.0f, 0.0f, 0.0f))
            .Turn(bones::Foot[s], Vector3(-6.0f, 0.0f, -side * 7.0f));
    }
    return p;
}

// One foot forward by `stride` degrees, the other back; arms swing against the legs.
Pose Stride(float stride, float lift) {
    Pose p = Stance();
    p.Turn(bones::UpperLeg[L], Vector3(-8.0f - stride, 0.0f, -7.0f))
        .Turn(bones::UpperLeg[R], Vector3(-8.0f + stride, 0.0f, 7.0f))
        .Turn(bones::LowerLeg[L], Vector3(14.0f + (stride < 0 ? lift : 0.0f), 0.0f, 0.0f))
        .Turn(bones::LowerLeg[R], Vector3(14.0f + (stride > 0 ? lift : 0.0f), 0.0f, 0.0f))
        .Turn(bones::UpperArm[L], Vector3(-8.0f + stride * 0.7f, 0.0f, -18.0f))
        .Turn(bones::UpperArm[R], Vector3(-8.0f - stride * 0.7f, 0.0f, 18.0f))
        .Turn(bones::Chest, Vector3(4.0f, stride * 0.3f, 0.0f))
        .Move(bones::Hips, {0.0f, HipHeight - 0.03f - std::abs(stride) * 0.0012f, 0.0f});
    return p;
}

Clip Walk() {
    Clip clip = Keys("Walk", 1.6f, true,
                     {{0.0f, Stride(26.0f, 0.0f)},
                      {0.4f, Stride(0.0f, 45.0f)},
                      {0.8f, Stride(-26.0f, 0.0f)},
                      {1.2f, Stride(0.0f, 45.0f)},
                      {1.6f, Stride(26.0f, 0.0f)}});
    // Each foot strikes as the legs are widest apart.
    clip->AddEvent(0.0f, "StepDown");
    clip->AddEvent(0.8f, "StepDown");
    BoneTrack& root = clip->RootMotion();
    root.interpolation = Interpolation::Linear;
    root.Position(0.0f, Vector3(0.0f)).Position(1.6f, {0.0f, 0.0f, BossFigure::WalkPace * 1.6f});
    return clip;
}

Clip Turn(const char* name, float direction) {
    Clip clip = Keys(name, 1.2f, true,
                     {{0.0f, Stance()},
                      {0.3f, Stride(12.0f * direction, 30.0f)},
                      {0.6f, Stance()},
                      {0.9f, Stride(-12.0f * direction, 30.0f)},
                      {1.2f, Stance()}});
    clip->AddEvent(0.45f, "TurnStepDown");
    clip->AddEvent(1.05f, "TurnStepDown");
    BoneTrack& root = clip->RootMotion();
    root.interpolation = Interpolation::Linear;
    root.Rotation(0.0f, Vector3(0.0f)).Rotation(0.6f, {0.0f, direction * BossFigure::TurnPace * 0.6f, 0.0f});
    root.Rotation(1.2f, {0.0f, direction * BossFigure::TurnPace * 1.2f, 0.0f});
    return clip;
}

Clip Idle() {
    Pose breathe = Stance();
    breathe.Turn(bones::Chest, Vector3(-2.0f, 0.0f, 0.0f))
        .Turn(bones::UpperArm[L], Vector3(-8.0f, 0.0f, -22.0f))
        .Turn(bones::UpperArm[R], Vector3(-8.0f, 0.0f, 22.0f))
        .Move(bones::Hips, {0.0f, HipHeight - 0.045f, 0.0f});
    return Keys("Idle", 2.6f, true, {{0.0f, Stance()}, {1.3f, breathe}, {2.6f, Stance()}});
}

// Attacks: wind-up, the blow (event "Attack"), recovery (event "AttackEnd").
Clip Smash() {
    Pose raise = Stance();
    raise.Turn(bones::UpperArm[R], Vector3(-165.0f, 0.0f, 10.0f))
        .Turn(bones::LowerArm[R], Vector3(-35.0f, 0.0f, 0.0f))
        .Turn(bones::UpperArm[L], Vector3(-150.0f, 0.0f, -10.0f))
        .Turn(bones::LowerArm[L], Vector3(-35.0f, 0.0f, 0.0f))
        .Turn(bones::Spine, Vector3(-12.0f, 0.0f, 0.0f))
        .Turn(bones::Chest, Vector3(-8.0f, 0.0f, 0.0f));
    Pose blow = Stance();
    blow.Turn(bones::UpperArm[R], Vector3(-55.0f, 0.0f, 5.0f))
        .Turn(bones::LowerArm[R], Vector3(-10.0f, 0.0f, 0.0f))
        .Turn(bones::UpperArm[L], Vector3(-50.0f, 0.0f, -5.0f))
        .Turn(bones::LowerArm[L], Vector3(-10.0f, 0.0f, 0.0f))
        .Turn(bones::Spine, Vector3(28.0f, 0.0f, 0.0f))
        .Turn(bones::Chest, Vector3(14.0f, 0.0f, 0.0f))
        .Turn(bones::UpperLeg[L], Vector3(-40.0f, 0.0f, -7.0f))
        .Turn(bones::LowerLeg[L], Vector3(45.0f, 0.0f, 0.0f))
        .Move(bones::Hips, {0.0f, HipHeight - 0.12f, 0.0f});
    Clip clip = Keys("Attack", 1.6f, false,
                     {{0.0f, Stance()}, {0.55f, raise}, {0.75f, blow}, {1.1f, blow}, {1.55f, Stance()}});
    clip->AddEvent(0.75f, "Attack");
    clip->AddEvent(1.5f, "AttackEnd");
    return clip;
}

Clip Sweep() {
    Pose wind = Stance();
    wind.Turn(bones::Chest, Vector3(0.0f, 45.0f, 0.0f))
        .Turn(bones::Spine, Vector3(5.0f, 25.0f, 0.0f))
        .Turn(bones::UpperArm[R], Vector3(-20.0f, 0.0f, 95.0f))
        .Turn(bones::LowerArm[R], Vector3(-20.0f, 0.0f, 0.0f));
    Pose swing = Stance();
    swing.Turn(bones::Chest, Vector3(10.0f, -50.0f, 0.0f))
        .Turn(bones::Spine, Vector3(15.0f, -25.0f, 0.0f))
        .Turn(bones::UpperArm[R], Vector3(-80.0f, -60.0f, 40.0f))
        .Turn(bones::LowerArm[R], Vector3(-5.0f, 0.0f, 0.0f));
    Clip clip = Keys("AttackV2", 1.5f, false,
                     {{0.0f, Stance()}, {0.5f, wind}, {0.72f, swing}, {1.0f, swing}, {1.45f, Stance()}});
    clip->AddEvent(0.7f, "Attack");
    clip->AddEvent(1.4f, "AttackEnd");
    return clip;
}

Clip Stomp() {
    Pose lift = Stance();
    lift.Turn(bones::UpperLeg[R], Vector3(-75.0f, 0.0f, 7.0f))
        .Turn(bones::LowerLeg[R], Vector3(70.0f, 0.0f, 0.0f))
        .Turn(bones::Spine, Vector3(-6.0f, 0.0f, 0.0f))
        .Turn(bones::UpperArm[L], Vector3(-30.0f, 0.0f, -45.0f))
        .Turn(bones::UpperArm[R], Vector3(-30.0f, 0.0f, 45.0f));
    Pose stamp = Stance();
    stamp.Turn(bones::UpperLeg[R], Vector3(-35.0f, 0.0f, 7.0f))
        .Turn(bones::LowerLeg[R], Vector3(10.0f, 0.0f, 0.0f))
        .Turn(bones::Spine, Vector3(20.0f, 0.0f, 0.0f))
        .Move(bones::Hips, {0.0f, HipHeight - 0.1f, 0.0f});
    Clip clip = Keys("AttackLeg", 1.3f, false,
                     {{0.0f, Stance()}, {0.45f, lift}, {0.65f, stamp}, {0.9f, stamp}, {1.25f, Stance()}});
    clip->AddEvent(0.65f, "Attack");
    clip->AddEvent(1.2f, "AttackEnd");
    return clip;
}

// Flinches: a sharp jolt, a slower return, then "HitFinished".
Clip Flinch(const char* name, const Pose& jolt, float length = 0.8f) {
    Clip clip = Keys(name, length, false, {{0.0f, Stance()}, {0.12f, jolt}, {length, Stance()}});
    clip->AddEvent(length - 0.05f, "HitFinished");
    return clip;
}

Pose HeadJolt() {
    Pose p = Stance();
    p.Turn(bones::Neck, Vector3(-25.0f, 10.0f, 0.0f))
        .Turn(bones::Head, Vector3(-25.0f, 15.0f, 8.0f))
        .Turn(bones::Spine, Vector3(-6.0f, 0.0f, 0.0f));
    return p;
}

Pose HandJolt(int side) {
    const float s = side == L ? -1.0f : 1.0f;
    Pose p = Stance();
    p.Turn(bones::UpperArm[side], Vector3(20.0f, 0.0f, s * 50.0f))
        .Turn(bones::LowerArm[side], Vector3(-70.0f, 0.0f, 0.0f))
        .Turn(bones::Chest, Vector3(0.0f, s * 18.0f, 0.0f));
    return p;
}

// Three ways a struck leg gives: the knee buckles, the leg is knocked back, a stumble.
Pose LegJolt(int side, int variant) {
    const float s = side == L ? -1.0f : 1.0f;
    Pose p = Stance();
    switch (variant) {
        case 0:
            p.Turn(bones::UpperLeg[side], Vector3(-30.0f, 0.0f, s * 7.0f))
                .Turn(bones::LowerLeg[side], Vector3(65.0f, 0.0f, 0.0f))
                .Move(bones::Hips, {0.0f, HipHeight - 0.14f, 0.0f});
            break;
        case 1:
            p.Turn(bones::UpperLeg[side], Vector3(25.0f, 0.0f, s * 10.0f))
                .Turn(bones::LowerLeg[side], Vector3(40.0f, 0.0f, 0.0f))
                .Turn(bones::Spine, Vector3(18.0f, 0.0f, 0.0f));
            break;
        default:
            p.Turn(bones::Hips, Vector3(0.0f, 0.0f, -s * 10.0f))
                .Turn(bones::UpperLeg[side], Vector3(-10.0f, 0.0f, s * 25.0f))
                .Turn(bones::Chest, Vector3(0.0f, 0.0f, s * 12.0f))
                .Turn(bones::UpperArm[1 - side], Vector3(-20.0f, 0.0f, -s * 60.0f));
            break;
    }
    return p;
}

void AddLegHit(AnimatorController& c, int layer, const char* name, const char* variant, int side) {
    std::vector<BlendTree1D::Child> children;
    for (int v = 0; v < 3; ++v) {
        const std::string clipName = std::string(name) + std::to_string(v);
        children.push_back({Flinch(clipName.c_str(), LegJolt(side, v), 0.9f), 0.5f * static_cast<float>(v)});
    }
    const int state = c.AddBlendState(layer, name, variant, std::move(children));
    c.AddTransition(layer, AnimatorTransition::AnyState, state, 0.1f).When(AnimatorCondition::If(name));
}

std::shared_ptr<AnimatorController> MakeController() {
    auto c = std::make_shared<AnimatorController>("Boss");
    for (const char* trigger : {"Idle", "Walk", "TurnRight", "TurnLeft", "Attack", "AttackV2", "AttackLeg",
                                "HeadHit", "LeftHandHit", "RightHandHit", "LeftLegHit", "RightLegHit"}) {
        c->AddTrigger(trigger);
    }
    c->AddFloat("WalkSpeed", 1.0f);
    c->AddFloat("LeftLegHitVariant");
    c->AddFloat("RightLegHitVariant");
    const int base = c->AddLayer("Base");
    const int idle = c->AddState(base, "Idle", Idle());
    const int walk = c->AddState(base, "Walk", Walk());
    c->State(base, walk).speedParameterHash = Animator::StringToHash("WalkSpeed");
    const auto fromAnywhere = [&](int state, const char* trigger, float fade) {
        c->AddTransition(base, AnimatorTransition::AnyState, state, fade)
            .When(AnimatorCondition::If(trigger));
    };
    const auto thenIdle = [&](int state) { c->AddTransition(base, state, idle, 0.25f).AfterExitTime(1.0f); };
    fromAnywhere(idle, "Idle", 0.3f);
    fromAnywhere(walk, "Walk", 0.3f);
    fromAnywhere(c->AddState(base, "TurnRight", Turn("TurnRight", 1.0f)), "TurnRight", 0.25f);
    fromAnywhere(c->AddState(base, "TurnLeft", Turn("TurnLeft", -1.0f)), "TurnLeft", 0.25f);
    for (auto [name, clip] : {std::pair{"Attack", Smash()},
                              {"AttackV2", Sweep()},
                              {"AttackLeg", Stomp()},
                              {"HeadHit", Flinch("HeadHit", HeadJolt())},
                              {"LeftHandHit", Flinch("LeftHandHit", HandJolt(L))},
                              {"RightHandHit", Flinch("RightHandHit", HandJolt(R))}}) {
        const int state = c->AddState(base, name, clip);
        fromAnywhere(state, name, 0.15f);
        thenIdle(state);
    }
    AddLegHit(*c, base, "LeftLegHit", "LeftLegHitVariant", L);
    AddLegHit(*c, base, "RightLegHit", "RightLegHitVariant", R);
    thenIdle(c->FindState(base, Animator::StringToHash("LeftLegHit")));
    thenIdle(c->FindState(base, Animator::StringToHash("RightLegHit")));
    return c;
}

HumanoidLook SkinLook(int skin) {
    static constexpr Color Shirts[6] = {{0.62f, 0.16f, 0.14f, 1.0f}, {0.3f, 0.5f, 0.22f, 1.0f},
                                        {0.35f, 0.38f, 0.48f, 1.0f}, {0.45f, 0.3f, 0.18f, 1.0f},
                                        {0.85f, 0.72f, 0.35f, 1.0f}, {0.2f, 0.2f, 0.26f, 1.0f}};
    HumanoidLook look;
    const int s = ((skin % 6) + 6) % 6;
    look.shirt = Shirts[s];
    look.trousers = Shade(Shirts[s], -0.55f);
    look.skin = s == 4 ? Color(0.72f, 0.5f, 0.34f, 1.0f) : Color(0.86f, 0.68f, 0.52f, 1.0f);
    look.hair = s == 2 ? Color(0.8f, 0.55f, 0.25f, 1.0f) : Color(0.12f, 0.1f, 0.08f, 1.0f);
    look.bulk = 1.5f;
    look.beard = s % 2 == 0;
    return look;
}

GameObject& Piece(Transform& bone, const char* name, const Vector3& at, const MeshBuilder& mesh,
                  const std::shared_ptr<Material>& material) {
    GameObject& piece = Node(bone, name, at);
    Draw(piece, mesh, material);
    return piece;
}

// Each skin's gear: 0 a topknot and sash, 1 a feathered band and a cape of leaves, 2 a
// horned helmet and round shield, 3 a fur mantle, 4 a striped headdress and collar, 5 a
// tall hat and a long coat.
void BuildSkins(BossParts& parts, const std::shared_ptr<Material>& material) {
    const HumanoidBones& b = parts.bones;
    const Color metal{0.62f, 0.64f, 0.68f, 1.0f};
    const Color gold{0.88f, 0.7f, 0.25f, 1.0f};
    const Color fur{0.5f, 0.38f, 0.26f, 1.0f};
    const auto add = [&](int skin, GameObject& piece) {
        parts.skins[static_cast<size_t>(skin)].push_back(&piece);
    };
    {
        MeshBuilder knot;
        knot.Add(Primitives::Sphere(0.06f, 8, 5), At({0.0f, 0.0f, -0.04f}), Color(0.1f, 0.08f, 0.06f, 1.0f))
            .Add(Primitives::Box({0.3f, 0.03f, 0.3f}), At({0.0f, -0.06f, 0.0f}),
                 Color(0.9f, 0.9f, 0.88f, 1.0f));
        add(0, Piece(*b.head, "Topknot", {0.0f, 0.3f, 0.0f}, knot, material));
        MeshBuilder sash;
        sash.Add(Primitives::Box({0.6f, 0.08f, 0.34f}), At(Vector3(0.0f), {0.0f, 0.0f, 35.0f}),
                 Color(0.2f, 0.2f, 0.5f, 1.0f));
        add(0, Piece(*b.chest, "Sash", {0.0f, 0.14f, 0.0f}, sash, material));
    }
    {
        MeshBuilder band;
        band.Add(Primitives::Cylinder(0.16f, 0.05f, 10), At(Vector3(0.0f)), Color(0.7f, 0.2f, 0.2f, 1.0f));
        for (int i = 0; i < 3; ++i) {
            band.Add(Primitives::Box({0.03f, 0.22f, 0.01f}),
                     At({-0.05f + 0.05f * static_cast<float>(i), 0.12f, -0.15f},
                        {-15.0f, 0.0f, -10.0f + 10.0f * static_cast<float>(i)}),
                     Color(0.95f, 0.85f, 0.3f, 1.0f));
        }
        add(1, Piece(*b.head, "FeatherBand", {0.0f, 0.2f, 0.0f}, band, material));
        MeshBuilder cape;
        cape.Add(Primitives::Box({0.44f, 0.5f, 0.03f}), At({0.0f, -0.2f, 0.0f}),
                 Color(0.25f, 0.5f, 0.22f, 1.0f));
        add(1, Piece(*b.chest, "LeafCape", {0.0f, 0.26f, -0.13f}, cape, material));
    }
    {
        MeshBuilder helmet;
        helmet
            .Add(Primitives::Sphere(0.17f, 10, 6), At(Vector3(0.0f), Vector3(0.0f), {1.0f, 0.75f, 1.05f}),
                 metal)
            .Add(Primitives::Cone(0.05f, 0.26f, 6), At({-0.19f, 0.08f, 0.0f}, {0.0f, 0.0f, 60.0f}),
                 Color(0.95f, 0.92f, 0.82f, 1.0f))
            .Add(Primitives::Cone(0.05f, 0.26f, 6), At({0.19f, 0.08f, 0.0f}, {0.0f, 0.0f, -60.0f}),
                 Color(0.95f, 0.92f, 0.82f, 1.0f));
        add(2, Piece(*b.head, "HornedHelmet", {0.0f, 0.2f, 0.0f}, helmet, material));
        MeshBuilder shield;
        shield
            .Add(Primitives::Cylinder(0.22f, 0.04f, 10), At(Vector3(0.0f), {0.0f, 0.0f, 90.0f}),
                 Color(0.55f, 0.35f, 0.18f, 1.0f))
            .Add(Primitives::Sphere(0.05f, 6, 4), At({-0.03f, 0.0f, 0.0f}), metal);
        add(2, Piece(*b.lowerArm[0], "RoundShield", {-0.07f, -0.14f, 0.0f}, shield, material));
    }
    {
        MeshBuilder mantle;
        mantle.Add(Primitives::Box({0.5f, 0.12f, 0.3f}), At(Vector3(0.0f)), fur)
            .Add(Primitives::Sphere(0.1f, 8, 5), At({-0.22f, 0.02f, 0.0f}), fur)
            .Add(Primitives::Sphere(0.1f, 8, 5), At({0.22f, 0.02f, 0.0f}), fur);
        add(3, Piece(*b.chest, "FurMantle", {0.0f, 0.29f, 0.0f}, mantle, material));
    }
    {
        MeshBuilder headdress;
        headdress.Add(Primitives::Box({0.32f, 0.16f, 0.3f}), At({0.0f, 0.0f, -0.02f}), gold)
            .Add(Primitives::Box({0.3f, 0.3f, 0.04f}), At({-0.15f, -0.14f, -0.02f}, {0.0f, 90.0f, 0.0f}),
                 Color(0.2f, 0.3f, 0.7f, 1.0f))
            .Add(Primitives::Box({0.3f, 0.3f, 0.04f}), At({0.15f, -0.14f, -0.02f}, {0.0f, 90.0f, 0.0f}),
                 Color(0.2f, 0.3f, 0.7f, 1.0f));
        add(4, Piece(*b.head, "Headdress", {0.0f, 0.24f, 0.0f}, headdress, material));
        MeshBuilder collar;
        collar.Add(Primitives::Cylinder(0.2f, 0.05f, 12), At(Vector3(0.0f)), gold);
        add(4, Piece(*b.chest, "Collar", {0.0f, 0.29f, 0.0f}, collar, material));
    }
    {
        MeshBuilder hat;
        hat.Add(Primitives::Cylinder(0.14f, 0.32f, 10), At({0.0f, 0.12f, 0.0f}),
                Color(0.12f, 0.12f, 0.14f, 1.0f))
            .Add(Primitives::Cylinder(0.2f, 0.02f, 12), At({0.0f, -0.03f, 0.0f}),
                 Color(0.12f, 0.12f, 0.14f, 1.0f));
        add(5, Piece(*b.head, "TallHat", {0.0f, 0.26f, 0.0f}, hat, material));
        MeshBuilder coat;
        coat.Add(Primitives::Box({0.46f, 0.6f, 0.3f}), At({0.0f, -0.25f, 0.0f}),
                 Color(0.3f, 0.12f, 0.12f, 1.0f))
            .Add(Primitives::Box({0.06f, 0.5f, 0.02f}), At({0.0f, -0.2f, 0.155f}), gold);
        add(5, Piece(*b.chest, "LongCoat", {0.0f, 0.1f, 0.0f}, coat, material));
    }
}

}  // namespace

void BossFigure::SetSkin(BossParts& boss, int skin) {
    const size_t chosen = static_cast<size_t>(((skin % 6) + 6) % 6);
    for (size_t s = 0; s < boss.skins.size(); ++s) {
        for (GameObject* piece : boss.skins[s]) piece->SetActive(s == chosen);
    }
}

std::shared_ptr<const AnimatorController> BossFigure::Controller() {
    static const std::shared_ptr<const AnimatorController> controller = MakeController();
    return controller;
}

BossParts BossFigure::Build(int skin) {
    BossParts parts;
    GameObject& root = GameObject::Create("Boss");
    parts.root = &root;
    GameObject& character = Node(root.GetTransform(), "Character", Vector3(0.0f));
    character.GetTransform().SetLocalScale(Vector3(Scale));
    parts.character = &character.GetTransform();
    auto material = PartCache::SharedMaterial();
    const HumanoidLook look = SkinLook(skin);
    parts.bones = BuildHumanoid(character, look, material);

    GameObject& club = Node(*parts.bones.hand[R], "Club", {0.0f, -0.05f, 0.0f}, {-25.0f, 0.0f, 0.0f});
    MeshBuilder clubMesh;
    clubMesh
        .Add(Primitives::Cylinder(0.035f, 0.35f, 6), At({0.0f, -0.05f, 0.0f}),
             Color(0.4f, 0.25f, 0.12f, 1.0f))
        .Add(Primitives::Capsule(0.09f, 0.5f, 8, 2), At({0.0f, -0.42f, 0.0f}),
             Color(0.52f, 0.34f, 0.18f, 1.0f));
    for (int i = 0; i < 4; ++i) {
        const float a = static_cast<float>(i) * 90.0f;
        clubMesh.Add(Primitives::Cone(0.03f, 0.09f, 4),
                     MeshBuilder::Placement(math::Euler({0.0f, a, 0.0f}) * Vector3(0.09f, -0.5f, 0.0f),
                                            math::Euler({0.0f, a, -90.0f})),
                     Color(0.75f, 0.75f, 0.78f, 1.0f));
    }
    Draw(club, clubMesh, material);
    parts.club = &club.GetTransform();

    GameObject& head = Node(*parts.bones.head, "HeadCollider", {0.0f, 0.14f, 0.0f});
    head.SetTag("Head");
    parts.body = BuildHumanoidBody(character, parts.bones, look, head, 600.0f);
    parts.characterBody = &character.AddComponent<Rigidbody>();
    parts.characterBody->SetIsKinematic(true);
    parts.characterBody->SetMass(600.0f);
    parts.characterCollider = &character.AddComponent<CapsuleCollider>(0.35f, 1.8f, CapsuleCollider::Axis::Y,
                                                                       Vector3(0.0f, 0.9f, 0.0f));
    BuildSkins(parts, material);
    SetSkin(parts, skin);
    parts.animator = &character.AddComponent<Animator>();
    parts.animator->SetController(Controller());
    parts.animator->applyRootMotion = true;
    parts.hitReaction = &character.AddComponent<HitReaction>();
    parts.hitReaction->degreesPerForce = 10.0f;
    root.GetComponentsInChildren(parts.renderers, true);
    return parts;
}

}  // namespace Scenes::Figures
