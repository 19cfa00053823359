#include "engine/figures/Ragdoll.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace engine::figures {

void Ragdoll::Connect(Rigidbody& child, Rigidbody& parent) {
    const Vector3 anchor = parent.GetTransform().InverseTransformPoint(child.GetTransform().Position());
    joints.push_back(Joint{&child, &parent, anchor});
}

void Ragdoll::AddBody(Rigidbody& body) {
    bodies.push_back(&body);
    // Neighbouring bones overlap at their joints; touching each other they would only fight the joints.
    body.SetSelfCollisionGroup(CreationSequence());
}

void Ragdoll::SetLimp(bool value) {
    limp = value;
    for (Rigidbody* body : bodies) body->SetIsKinematic(!value);
}

void Ragdoll::FixedUpdate() {
    const float step = Time::DeltaTime();
    if (step <= 0.0f) return;
    // A few passes let corrections travel along the chains of bones.
    for (int pass = 0; pass < iterations; ++pass) {
        for (const Joint& joint : joints) Solve(joint, step);
    }
}

void Ragdoll::Solve(const Joint& joint, float step) {
    Rigidbody* child = joint.child.Get();
    Rigidbody* parent = joint.parent.Get();
    if (!child || !parent || (child->IsKinematic() && parent->IsKinematic())) return;
    const Transform& p = parent->GetTransform();
    const Vector3 anchor = p.TransformPoint(joint.anchor);
    const Vector3 anchorVelocity =
        parent->Velocity() + glm::cross(parent->AngularVelocity(), anchor - p.Position());
    const Vector3 error = child->GetTransform().Position() - anchor;
    // The velocity change that closes a share of the gap in this step, split by mass
    // so that the lighter body does most of the moving.
    const Vector3 wanted = -error * (stiffness / step);
    const Vector3 change = wanted - (child->Velocity() - anchorVelocity);
    const float childMass = child->IsKinematic() ? 1e9f : child->Mass();
    const float parentMass = parent->IsKinematic() ? 1e9f : parent->Mass();
    const float childShare = parentMass / (childMass + parentMass);
    if (!child->IsKinematic()) child->AddForce(change * childShare, ForceMode::VelocityChange);
    if (!parent->IsKinematic()) parent->AddForce(-change * (1.0f - childShare), ForceMode::VelocityChange);
}

}  // namespace engine::figures
