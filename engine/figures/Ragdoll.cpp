#include "engine/figures/Ragdoll.h"

#include "engine/core/Transform.h"
#include "engine/physics/BallJoint.h"
#include "engine/physics/Rigidbody.h"

namespace engine::figures {

void Ragdoll::Connect(Rigidbody& child, Rigidbody& parent) {
    auto& joint = child.GetGameObject().AddComponent<BallJoint>();
    joint.Connect(parent, child.GetTransform().Position());
    // A bone hangs by its own centre, so its joint settles in a few passes.
    joint.SetSolverIterations(4);
    joints.emplace_back(&joint);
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

}  // namespace engine::figures
