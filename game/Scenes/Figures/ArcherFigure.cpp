#include "game/Scenes/Figures/ArcherFigure.h"

#include "engine/core/Transform.h"
#include "engine/figures/PartCache.h"
#include "engine/figures/Parts.h"
#include "engine/render/Primitives.h"
#include "game/Scenes/Figures/ArcherAnimations.h"
#include "game/Scenes/Figures/BowString.h"

namespace Scenes::Figures {

using namespace engine;
using namespace engine::figures;

namespace {

constexpr Color Wood{0.55f, 0.33f, 0.15f, 1.0f};
constexpr Color Leather{0.38f, 0.22f, 0.11f, 1.0f};
constexpr Color Feather{0.95f, 0.95f, 0.9f, 1.0f};

void BuildBow(ArcherParts& parts, const ArcherLook& look, const std::shared_ptr<Material>& material) {
    const float limb = 0.36f + 0.012f * static_cast<float>(look.Level());
    GameObject& bow = Node(*parts.bones.hand[0], "Bow", {0.0f, -0.05f, 0.0f});
    MeshBuilder grip;
    grip.Add(Primitives::Cylinder(0.022f, 0.12f, 6), At(Vector3(0.0f)), Leather);
    Draw(bow, grip, material);
    const Color wood = look.HasGold() ? Shade(Wood, -0.2f) : Wood;
    const Color tip = look.HasGold() ? look.Metal() : Shade(Wood, -0.3f);
    Transform* tips[2];
    for (int i = 0; i < 2; ++i) {
        const float s = i == 0 ? 1.0f : -1.0f;
        GameObject& pivot =
            Node(bow.GetTransform(), i == 0 ? "BowUpper" : "BowLower", {0.0f, s * 0.05f, 0.0f});
        MeshBuilder arm;
        // A recurve: the limb leans forward, then its tip turns back.
        arm.Add(Primitives::Box({0.03f, limb * 0.7f, 0.035f}),
                At({0.0f, s * limb * 0.33f, 0.05f}, {s * 12.0f, 0, 0}), wood)
            .Add(Primitives::Box({0.026f, limb * 0.36f, 0.03f}),
                 At({0.0f, s * limb * 0.82f, 0.07f}, {-s * 22.0f, 0, 0}), tip);
        Draw(pivot, arm, material);
        tips[i] = &Node(pivot.GetTransform(), i == 0 ? "BowUpperTip" : "BowLowerTip", {0.0f, s * limb, 0.0f})
                       .GetTransform();
    }
    parts.nock = &Node(bow.GetTransform(), "BowNock", {0.0f, 0.0f, -0.05f}).GetTransform();
    auto& string = bow.AddComponent<BowString>();
    string.upperTip = tips[0];
    string.lowerTip = tips[1];
    string.nock = parts.nock;
    string.drawHand = parts.bones.hand[1];
    for (int i = 0; i < 2; ++i) {
        GameObject& piece = Node(bow.GetTransform(), i == 0 ? "StringTop" : "StringBottom", Vector3(0.0f));
        MeshBuilder thread;
        thread.Add(Primitives::Cylinder(0.006f, 1.0f, 4), At(Vector3(0.0f)), Feather);
        Draw(piece, thread, material).castShadows = false;
        (i == 0 ? string.upperString : string.lowerString) = &piece.GetTransform();
    }
    string.Stretch();
    parts.bow = &bow.GetTransform();
    parts.bowAnimation = &bow.AddComponent<Animation>();
    parts.bowAnimation->AddClip(ArcherAnimations::BowDraw());
}

void BuildQuiver(ArcherParts& parts, const ArcherLook& look, const std::shared_ptr<Material>& material) {
    GameObject& quiver = Node(*parts.bones.chest, "Quiver", {0.1f, 0.12f, -0.15f}, {0.0f, 0.0f, -25.0f});
    MeshBuilder body;
    body.Add(Primitives::Cylinder(0.06f, 0.42f, 8), At(Vector3(0.0f)), Leather)
        .Add(Primitives::Cylinder(0.065f, 0.04f, 8), At({0.0f, 0.19f, 0.0f}),
             look.HasGold() ? look.Metal() : Wood);
    for (int i = 0; i < 3; ++i) {
        const float x = -0.025f + 0.025f * static_cast<float>(i);
        body.Add(Primitives::Cylinder(0.007f, 0.2f, 4), At({x, 0.3f, 0.0f}), Wood)
            .Add(Primitives::Box({0.005f, 0.07f, 0.035f}), At({x, 0.38f, 0.0f}), Feather);
    }
    Draw(quiver, body, material);
}

GameObject& Gear(Transform& parent, const char* name, const Vector3& at, const MeshBuilder& mesh,
                 const std::shared_ptr<Material>& material, ArcherParts& parts) {
    GameObject& piece = Node(parent, name, at);
    parts.renderers.push_back(&Draw(piece, mesh, material));
    return piece;
}

void BuildGear(ArcherParts& parts, const ArcherLook& look, const std::shared_ptr<Material>& material) {
    const Color metal = look.Metal();
    const Color cloth = look.Cloth();
    if (look.HasShield()) {
        MeshBuilder mesh;
        mesh.Add(Primitives::Cylinder(0.2f, 0.04f, 10), At(Vector3(0.0f), {90.0f, 0.0f, 0.0f}),
                 Shade(cloth, -0.15f))
            .Add(Primitives::Ring(0.19f, 0.018f, 12, 4), At({0.0f, 0.0f, 0.022f}, {90.0f, 0.0f, 0.0f}), metal)
            .Add(Primitives::Sphere(0.05f, 8, 5), At({0.0f, 0.0f, 0.03f}), metal);
        parts.shieldInHand = {
            parts.bones.lowerArm[0], {-0.07f, -0.14f, 0.0f}, math::Euler({0.0f, -90.0f, 0.0f})};
        parts.shieldOnBack = {parts.bones.chest, {0.0f, 0.12f, -0.16f}, math::Euler({0.0f, 180.0f, 0.0f})};
        parts.shield = &Gear(*parts.shieldInHand.parent, "Shield", parts.shieldInHand.localPosition, mesh,
                             material, parts);
        parts.shield->GetTransform().SetLocalRotation(parts.shieldInHand.localRotation);
        parts.wear.push_back(parts.shield);
    }
    if (look.HasHelmet()) {
        MeshBuilder mesh;
        mesh.Add(Primitives::Sphere(0.165f, 12, 6),
                 At({0.0f, 0.0f, -0.01f}, Vector3(0.0f), {1.0f, 0.8f, 1.05f}), metal)
            .Add(Primitives::Cylinder(0.17f, 0.03f, 12), At({0.0f, -0.03f, 0.0f}), Shade(metal, -0.2f))
            .Add(Primitives::Box({0.025f, 0.1f, 0.02f}), At({0.0f, -0.08f, 0.16f}), Shade(metal, -0.2f));
        if (look.Level() >= 9) {
            mesh.Add(Primitives::Cone(0.04f, 0.22f, 6), At({0.0f, 0.22f, -0.04f}, {-20.0f, 0.0f, 0.0f}),
                     cloth);
        }
        parts.helmet = &Gear(*parts.bones.head, "Helmet", {0.0f, 0.2f, 0.0f}, mesh, material, parts);
        parts.wear.push_back(parts.helmet);
    }
    if (look.HasArmour()) {
        MeshBuilder mesh;
        const float w = look.Body().bulk;
        mesh.Add(Primitives::Box({0.4f * w, 0.24f, 0.25f * w}), At({0.0f, 0.0f, 0.0f}), metal)
            .Add(Primitives::Sphere(0.09f * w, 8, 5),
                 At({-0.22f * w, 0.1f, 0.0f}, Vector3(0.0f), {1.0f, 0.7f, 1.0f}), Shade(metal, -0.15f))
            .Add(Primitives::Sphere(0.09f * w, 8, 5),
                 At({0.22f * w, 0.1f, 0.0f}, Vector3(0.0f), {1.0f, 0.7f, 1.0f}), Shade(metal, -0.15f))
            .Add(Primitives::Box({0.12f, 0.12f, 0.02f}), At({0.0f, 0.02f, 0.13f * w}), cloth);
        parts.armour = &Gear(*parts.bones.chest, "Armour", {0.0f, 0.15f, 0.0f}, mesh, material, parts);
        parts.wear.push_back(parts.armour);
    }
}

void BuildRig(ArcherParts& parts, ArcherFigure::Role role) {
    GameObject& root = *parts.root;
    parts.rig = &root.AddComponent<Rig>();
    parts.aimTarget = &Node(root.GetTransform(), "AimTarget", {0.0f, 1.3f, 12.0f}).GetTransform();
    parts.aim = &parts.bones.spine->GetGameObject().AddComponent<AimConstraint>();
    for (size_t side = 0; side < parts.armAims.size(); ++side) {
        AimConstraint& arm = parts.bones.upperArm[side]->GetGameObject().AddComponent<AimConstraint>();
        arm.turnSpace = parts.bones.spine;
        parts.armAims[side] = &arm;
    }
    if (role == ArcherFigure::Role::BossBattle) {
        parts.aim->target = parts.aimTarget;
        parts.rig->weight = 0.0f;
    }
    parts.hitReaction = &root.AddComponent<HitReaction>();
}

}  // namespace

ArcherParts ArcherFigure::Build(const ArcherLook& look, Role role, std::string name) {
    ArcherParts parts;
    GameObject& root = GameObject::Create(std::move(name));
    parts.root = &root;
    root.GetTransform().SetLocalScale(Vector3(look.Scale()));
    auto material = PartCache::SharedMaterial();
    parts.bones = BuildHumanoid(root, look.Body(), material);
    BuildBow(parts, look, material);
    BuildQuiver(parts, look, material);
    BuildGear(parts, look, material);
    GameObject& head = Node(*parts.bones.head, "HeadCollider", {0.0f, 0.14f, 0.0f});
    head.SetTag("Head");
    parts.headCollider = &head;
    parts.body = BuildHumanoidBody(root, parts.bones, look.Body(), head,
                                   60.0f + 3.0f * static_cast<float>(look.Level()));
    BuildRig(parts, role);

    parts.animator = &root.AddComponent<Animator>();
    switch (role) {
        case Role::Battle:
            parts.animator->SetController(ArcherAnimations::Battle());
            break;
        case Role::Rider:
            parts.animator->SetController(ArcherAnimations::Rider());
            break;
        case Role::BossBattle:
            parts.animator->SetController(ArcherAnimations::BossBattle());
            break;
    }
    std::vector<MeshRenderer*> all;
    root.GetComponentsInChildren(all, true);
    parts.renderers = std::move(all);
    return parts;
}

}  // namespace Scenes::Figures
