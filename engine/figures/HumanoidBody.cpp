#include "engine/figures/HumanoidBody.h"

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine::figures {

namespace {

Rigidbody& Body(Transform& bone, float mass) {
    auto& body = bone.GetGameObject().AddComponent<Rigidbody>();
    body.SetIsKinematic(true);
    body.SetMass(mass);
    body.SetAngularDrag(1.5f);
    body.SetDrag(0.1f);
    // A limb lying on the ground comes to rest instead of rolling in place on its joint.
    body.SetRollingFriction(0.1f);
    return body;
}

}  // namespace

HumanoidBody BuildHumanoidBody(GameObject& root, const HumanoidBones& bones, const HumanoidLook& look,
                               GameObject& headObject, float mass) {
    const float w = look.bulk;
    // The bone masses are written for a 70 kg figure and add up to 65 there; a mass of 35 halves
    // each, so the chest drops from 16 to 8.
    const float share = mass / 70.0f;
    HumanoidBody result;
    auto& ragdoll = root.AddComponent<Ragdoll>();
    result.ragdoll = &ragdoll;
    // A parent must have been added before its child, which keeps both body lists parents first.
    // The hips pass null and get no joint.
    const auto add = [&](Rigidbody& body, Rigidbody* parent) {
        ragdoll.AddBody(body);
        result.bodies.push_back(&body);
        if (parent) ragdoll.Connect(body, *parent);
        return &body;
    };

    Rigidbody* hips = add(Body(*bones.hips, 12.0f * share), nullptr);
    bones.hips->GetGameObject().AddComponent<BoxCollider>(Vector3(0.3f * w, 0.16f, 0.2f * w));
    Rigidbody* chest = add(Body(*bones.chest, 16.0f * share), hips);
    bones.chest->GetGameObject().AddComponent<BoxCollider>(Vector3(0.34f * w, 0.3f, 0.2f * w),
                                                           Vector3(0.0f, 0.12f, 0.0f));
    add(Body(*bones.head, 5.0f * share), chest);
    result.head = &headObject.AddComponent<SphereCollider>(0.15f);
    // Colliders of neighbouring bones leave a small gap at the joints, so that the limp
    // body does not push itself apart.
    for (int side = 0; side < 2; ++side) {
        Rigidbody* upperArm = add(Body(*bones.upperArm[side], 2.5f * share), chest);
        bones.upperArm[side]->GetGameObject().AddComponent<CapsuleCollider>(
            0.05f * w, 0.2f, CapsuleCollider::Axis::Y, Vector3(0.0f, -0.12f, 0.0f));
        add(Body(*bones.lowerArm[side], 2.0f * share), upperArm);
        // The hand has no body of its own, so its collider sits on the lower arm.
        result.hands[side] = &bones.lowerArm[side]->GetGameObject().AddComponent<CapsuleCollider>(
            0.05f * w, 0.26f, CapsuleCollider::Axis::Y, Vector3(0.0f, -0.19f, 0.0f));
    }
    for (int side = 0; side < 2; ++side) {
        Rigidbody* upperLeg = add(Body(*bones.upperLeg[side], 7.0f * share), hips);
        bones.upperLeg[side]->GetGameObject().AddComponent<CapsuleCollider>(
            0.07f * w, 0.26f, CapsuleCollider::Axis::Y, Vector3(0.0f, -0.24f, 0.0f));
        add(Body(*bones.lowerLeg[side], 4.5f * share), upperLeg);
        result.legs[side] = &bones.lowerLeg[side]->GetGameObject().AddComponent<CapsuleCollider>(
            0.06f * w, 0.36f, CapsuleCollider::Axis::Y, Vector3(0.0f, -0.28f, 0.0f));
    }
    return result;
}

}  // namespace engine::figures
