#include "engine/physics/BallJoint.h"

#include <cassert>

#include "engine/core/Engine.h"
#include "engine/core/Misuse.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletMath.h"

namespace engine {

namespace {

/// `worldPoint` in the rigid frame of `transform`: Bullet's bodies carry no scale.
Vector3 InRigidFrame(const Transform& transform, const Vector3& worldPoint) {
    return glm::inverse(transform.Rotation()) * (worldPoint - transform.Position());
}

}  // namespace

BallJoint::BallJoint() = default;

BallJoint::~BallJoint() {
    assert(!world && "a joint leaves the physics world in OnDisable");
}

void BallJoint::Connect(Rigidbody& other, const Vector3& worldPoint) {
    Rigidbody* body = GetComponent<Rigidbody>();
    if (!body || body == &other) {
        ReportMisuse({"BallJoint", Name()}, "add a Rigidbody to its object and hang it from another body",
                     "it needs a body of its own and another to hang from");
        return;
    }
    if (world) world->UnsolveJoint(*this);
    own = body;
    connected = &other;
    anchor = InRigidFrame(body->GetTransform(), worldPoint);
    connectedAnchor = InRigidFrame(other.GetTransform(), worldPoint);
    constraint = std::make_unique<btPoint2PointConstraint>(*body->body, *other.body, detail::ToBullet(anchor),
                                                           detail::ToBullet(connectedAnchor));
    constraint->setOverrideNumSolverIterations(BulletIterations());
    if (world) world->JointsChanged();
}

void BallJoint::SetSolverIterations(int value) {
    if (value < 0) {
        ReportMisuse({"BallJoint", Name()}, "pass 0 or more",
                     "solver iterations must not be negative (got {}); keeping {}", value, solverIterations);
        return;
    }
    solverIterations = value;
    if (constraint) constraint->setOverrideNumSolverIterations(BulletIterations());
}

Vector3 BallJoint::WorldAnchor() const {
    const Rigidbody* body = own.Get();
    if (!body) return GetTransform().Position();
    const Transform& t = body->GetTransform();
    return t.Position() + t.Rotation() * anchor;
}

Vector3 BallJoint::ConnectedWorldAnchor() const {
    const Rigidbody* body = connected.Get();
    if (!body) return WorldAnchor();
    const Transform& t = body->GetTransform();
    return t.Position() + t.Rotation() * connectedAnchor;
}

int BallJoint::BulletIterations() const {
    return solverIterations > 0 ? solverIterations : -1;  // Bullet's -1 is the world's count
}

bool BallJoint::Wanted() const {
    const Rigidbody* a = own.Get();
    const Rigidbody* b = connected.Get();
    return constraint && a && b && a->inBullet && b->inBullet && !(a->IsKinematic() && b->IsKinematic());
}

void BallJoint::OnEnable() {
    Engine::Current().System<PhysicsWorld>().AddJoint(*this);
}

void BallJoint::OnDisable() {
    if (world) world->RemoveJoint(*this);
}

}  // namespace engine
