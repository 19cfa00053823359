#include "engine/figures/Humanoid.h"

#include "engine/core/Transform.h"
#include "engine/figures/Parts.h"
#include "engine/render/Primitives.h"

namespace engine::figures {

namespace {

// Bulk widens the trunk in x and z but leaves heights alone, so bone offsets along y fit any
// build. Trim such as the belt is slightly larger than what it wraps (0.34 against 0.32), which
// keeps the faces from coinciding.
void BuildTorso(HumanoidBones& b, const HumanoidLook& look, const std::shared_ptr<Material>& material) {
    const float w = look.bulk;
    MeshBuilder hips;
    hips.Add(Primitives::Box({0.32f * w, 0.16f, 0.2f * w}), At({0.0f, 0.0f, 0.0f}), look.trousers)
        .Add(Primitives::Box({0.34f * w, 0.05f, 0.22f * w}), At({0.0f, 0.08f, 0.0f}), look.belt)
        .Add(Primitives::Box({0.06f, 0.05f, 0.02f}), At({0.0f, 0.08f, 0.11f * w}),
             Color(0.85f, 0.7f, 0.25f, 1.0f));
    Draw(b.hips->GetGameObject(), hips, material);

    MeshBuilder belly;
    belly.Add(Primitives::Box({0.3f * w, 0.2f, 0.19f * w}), At({0.0f, 0.1f, 0.0f}), look.shirt);
    Draw(b.spine->GetGameObject(), belly, material);

    MeshBuilder chest;
    chest.Add(Primitives::Box({0.38f * w, 0.3f, 0.22f * w}), At({0.0f, 0.14f, 0.0f}), look.shirt)
        .Add(Primitives::Box({0.2f * w, 0.06f, 0.23f * w}), At({0.0f, 0.27f, 0.0f}),
             Shade(look.shirt, -0.25f))
        .Add(Primitives::Sphere(0.075f * w, 8, 5), At({-0.2f * w, 0.25f, 0.0f}), Shade(look.shirt, -0.1f))
        .Add(Primitives::Sphere(0.075f * w, 8, 5), At({0.2f * w, 0.25f, 0.0f}), Shade(look.shirt, -0.1f));
    // Of all the renderers made here, the chest's is the one handed out as the figure's body.
    b.body = &Draw(b.chest->GetGameObject(), chest, material);

    MeshBuilder neck;
    neck.Add(Primitives::Cylinder(0.055f * w, 0.1f, 8), At({0.0f, 0.03f, 0.0f}), look.skin);
    Draw(b.neck->GetGameObject(), neck, material);

    MeshBuilder head;
    // The head takes no bulk, so a heavy figure keeps a normal-sized one. The hair is a second
    // sphere set higher and 0.025 back: it tops the crown at 0.31 against the skin's 0.297, but
    // stays behind the face at eye level.
    head.Add(Primitives::Sphere(0.145f, 12, 8), At({0.0f, 0.14f, 0.0f}, Vector3(0.0f), {1.0f, 1.08f, 1.0f}),
             look.skin)
        .Add(Primitives::Sphere(0.15f, 12, 8), At({0.0f, 0.19f, -0.025f}, Vector3(0.0f), {1.02f, 0.8f, 1.0f}),
             look.hair)
        .Add(Primitives::Box({0.03f, 0.035f, 0.02f}), At({-0.05f, 0.16f, 0.135f}),
             Color(0.1f, 0.1f, 0.12f, 1.0f))
        .Add(Primitives::Box({0.03f, 0.035f, 0.02f}), At({0.05f, 0.16f, 0.135f}),
             Color(0.1f, 0.1f, 0.12f, 1.0f))
        .Add(Primitives::Box({0.035f, 0.05f, 0.04f}), At({0.0f, 0.12f, 0.15f}), Shade(look.skin, -0.08f));
    if (look.beard) {
        head.Add(Primitives::Cone(0.11f, 0.16f, 8), At({0.0f, 0.04f, 0.07f}, {180.0f, 0.0f, 0.0f}),
                 look.hair);
    }
    Draw(b.head->GetGameObject(), head, material);
}

// Meshes hang down from their joints, and the capsules are longer than the distance to the next
// joint (0.32 for a 0.28 upper arm, 0.46 for a 0.42 thigh), so elbows and knees show no gap when
// bent. Bulk thickens limbs without lengthening them.
void BuildLimbs(HumanoidBones& b, const HumanoidLook& look, const std::shared_ptr<Material>& material) {
    const float w = look.bulk;
    for (int side = 0; side < 2; ++side) {
        MeshBuilder upperArm;
        upperArm.Add(Primitives::Capsule(0.058f * w, 0.32f, 8, 2), At({0.0f, -0.13f, 0.0f}), look.shirt);
        Draw(b.upperArm[side]->GetGameObject(), upperArm, material);
        MeshBuilder lowerArm;
        lowerArm.Add(Primitives::Capsule(0.05f * w, 0.28f, 8, 2), At({0.0f, -0.12f, 0.0f}), look.skin)
            .Add(Primitives::Cylinder(0.058f * w, 0.08f, 8), At({0.0f, -0.19f, 0.0f}), look.belt);
        Draw(b.lowerArm[side]->GetGameObject(), lowerArm, material);
        MeshBuilder hand;
        hand.Add(Primitives::Sphere(0.06f * w, 8, 5), At({0.0f, -0.04f, 0.0f}), look.skin);
        Draw(b.hand[side]->GetGameObject(), hand, material);
        MeshBuilder upperLeg;
        upperLeg.Add(Primitives::Capsule(0.08f * w, 0.46f, 8, 2), At({0.0f, -0.2f, 0.0f}), look.trousers);
        Draw(b.upperLeg[side]->GetGameObject(), upperLeg, material);
        MeshBuilder lowerLeg;
        lowerLeg.Add(Primitives::Capsule(0.068f * w, 0.42f, 8, 2), At({0.0f, -0.2f, 0.0f}), look.trousers)
            .Add(Primitives::Cylinder(0.078f * w, 0.16f, 8), At({0.0f, -0.32f, 0.0f}), look.boots);
        Draw(b.lowerLeg[side]->GetGameObject(), lowerLeg, material);
        MeshBuilder foot;
        foot.Add(Primitives::Box({0.11f * w, 0.08f, 0.24f}), At({0.0f, -0.025f, 0.05f}), look.boots);
        Draw(b.foot[side]->GetGameObject(), foot, material);
    }
}

}  // namespace

// Offsets add up along the chain: the head joint is 0.65 above the hips, and the soles are 0.05 +
// 0.42 + 0.41 + 0.065 = 0.945 below them. HipHeight has to agree with that sum for the feet to
// stand at the root's origin.
HumanoidBones BuildHumanoid(GameObject& root, const HumanoidLook& look, std::shared_ptr<Material> material) {
    const float w = look.bulk;
    HumanoidBones b;
    b.hips = &Node(root.GetTransform(), bones::Hips, {0.0f, HipHeight, 0.0f}).GetTransform();
    b.spine = &Node(*b.hips, bones::Spine, {0.0f, 0.08f, 0.0f}).GetTransform();
    b.chest = &Node(*b.spine, bones::Chest, {0.0f, 0.2f, 0.0f}).GetTransform();
    b.neck = &Node(*b.chest, bones::Neck, {0.0f, 0.3f, 0.0f}).GetTransform();
    b.head = &Node(*b.neck, bones::Head, {0.0f, 0.07f, 0.0f}).GetTransform();
    // Side 0 lies at negative x and side 1 at positive x. Shoulder and hip spacing grow with bulk,
    // as the trunk does: the arm joint at 0.25 times bulk stays inside the shoulder ball, which
    // reaches 0.275 times bulk.
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? -1.0f : 1.0f;
        b.upperArm[side] =
            &Node(*b.chest, bones::UpperArm[side], {x * 0.25f * w, 0.25f, 0.0f}).GetTransform();
        b.lowerArm[side] =
            &Node(*b.upperArm[side], bones::LowerArm[side], {0.0f, -0.28f, 0.0f}).GetTransform();
        b.hand[side] = &Node(*b.lowerArm[side], bones::Hand[side], {0.0f, -0.25f, 0.0f}).GetTransform();
        b.upperLeg[side] = &Node(*b.hips, bones::UpperLeg[side], {x * 0.1f * w, -0.05f, 0.0f}).GetTransform();
        b.lowerLeg[side] =
            &Node(*b.upperLeg[side], bones::LowerLeg[side], {0.0f, -0.42f, 0.0f}).GetTransform();
        b.foot[side] = &Node(*b.lowerLeg[side], bones::Foot[side], {0.0f, -0.41f, 0.0f}).GetTransform();
    }
    BuildTorso(b, look, material);
    BuildLimbs(b, look, material);
    return b;
}

}  // namespace engine::figures
