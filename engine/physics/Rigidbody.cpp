#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Misuse.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/BulletLinks.h"
#include "engine/physics/detail/BulletMath.h"

namespace engine {

using detail::ToBullet;
using detail::ToEngine;

namespace {

// Drag is a rate (velocity decays as e^-drag·t); Bullet wants the share lost per second.
float DampingOf(float drag) {
    // Bullet scales velocity by (1 - damping)^t, which here gives e^(-drag·t): drag 2 over a 0.02
    // s step keeps e^-0.04, about 96%. Drag of zero or more stays within the 0 to 1 that Bullet
    // accepts.
    return 1.0f - std::exp(-drag);
}

bool AcceptNonNegative(float value, const char* what, const Rigidbody& body) {
    if (value >= 0.0f) return true;
    ReportMisuse({"Rigidbody", body.Name()}, "pass 0 or more",
                 "{} must not be negative (got {}); keeping the old value", what, value);
    return false;
}

}  // namespace

Rigidbody::Rigidbody() : emptyShape(std::make_unique<btEmptyShape>()) {
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, emptyShape.get(), btVector3(0, 0, 0));
    info.m_linearDamping = DampingOf(drag);
    info.m_angularDamping = DampingOf(angularDrag);
    body = std::make_unique<btRigidBody>(info);
    // Gyroscopic torque only steadies fast spins of long bodies, which a step of 0.02 s keeps
    // steady anyway, and it costs a matrix solve per body and step.
    body->setFlags(body->getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
    detail::Links::To(*body, *this);
}

// The world lists bodies by raw pointer, so RemoveBody must have run before this point.
Rigidbody::~Rigidbody() {
    assert(!world && "a rigidbody leaves the physics world in OnDisable");
}

void Rigidbody::OnEnable() {
    // PushPose, PushWanted and PullPose use this cached pointer, so it must be set before the
    // world first inserts the body.
    transform = &GetTransform();
    Engine::Current().System<PhysicsWorld>().AddBody(*this);
}

void Rigidbody::OnDisable() {
    // The world is already null when the PhysicsWorld was destroyed first, as its destructor
    // removes the remaining bodies.
    if (world) world->RemoveBody(*this);
}

// ---- settings ------------------------------------------------------------------

void Rigidbody::SetMass(float value) {
    if (!(value > 0.0f)) {
        ReportMisuse({"Rigidbody", Name()}, "pass a mass above 0",
                     "mass must be positive (got {}); keeping {}", value, mass);
        return;
    }
    mass = value;
    ApplyMass();
    if (world) ApplyGravity(world->gravity);
    body->activate();
}

void Rigidbody::SetUseGravity(bool value) {
    useGravity = value;
    if (world) ApplyGravity(world->gravity);
    body->activate();
}

void Rigidbody::SetIsKinematic(bool value) {
    if (kinematic == value) return;
    kinematic = value;
    // Only kinematic bodies queue targets, so this drops one still waiting when the body turns
    // dynamic.
    hasTarget = false;
    if (kinematic) {
        body->setLinearVelocity(btVector3(0, 0, 0));
        body->setAngularVelocity(btVector3(0, 0, 0));
        // Bullet derives a kinematic body's velocity from the gap between these two transforms;
        // closing it keeps the switch itself from counting as motion.
        body->setInterpolationWorldTransform(body->getWorldTransform());
    }
    ApplyMass();
    // Which pairs Bullet tracks depends on whether the body can move others.
    if (world) world->RefreshBody(*this);
}

void Rigidbody::SetSelfCollisionGroup(std::uint64_t group) {
    if (selfCollisionGroup == group) return;
    selfCollisionGroup = group;
    // Bullet keeps the pairs it has; re-filing the body drops or finds them again.
    if (world) world->RefreshBody(*this);
}

void Rigidbody::SetDrag(float value) {
    if (!AcceptNonNegative(value, "drag", *this)) return;
    drag = value;
    body->setDamping(DampingOf(drag), DampingOf(angularDrag));
}

void Rigidbody::SetAngularDrag(float value) {
    if (!AcceptNonNegative(value, "angular drag", *this)) return;
    angularDrag = value;
    body->setDamping(DampingOf(drag), DampingOf(angularDrag));
}

void Rigidbody::SetRollingFriction(float value) {
    if (!AcceptNonNegative(value, "rolling friction", *this)) return;
    rollingFriction = value;
    body->setRollingFriction(value);
    body->setSpinningFriction(value);
}

void Rigidbody::SetMaxAngularVelocity(float value) {
    if (!AcceptNonNegative(value, "max angular velocity", *this)) return;
    maxAngularVelocity = value;
}

void Rigidbody::ClampSpin() {
    const btVector3 spin = body->getAngularVelocity();
    const btScalar speed2 = spin.length2();
    if (speed2 > maxAngularVelocity * maxAngularVelocity)
        body->setAngularVelocity(spin * (maxAngularVelocity / std::sqrt(speed2)));
}

void Rigidbody::SetSolverIterations(int value) {
    if (value < 1) {
        ReportMisuse({"Rigidbody", Name()}, "pass 1 or more",
                     "solver iterations must be at least 1 (got {}); keeping {}", value, solverIterations);
        return;
    }
    solverIterations = value;
    if (world) world->SolverIterationsChanged();
}

void Rigidbody::SetCollisionDetection(CollisionDetectionMode value) {
    detection = value;
    ApplyContinuousDetection();
}

// ---- motion --------------------------------------------------------------------

Vector3 Rigidbody::Velocity() const {
    return ToEngine(body->getLinearVelocity());
}

void Rigidbody::SetVelocity(const Vector3& value) {
    body->setLinearVelocity(ToBullet(value));
    // Bullet does not move a sleeping body, so the new velocity would have no effect without this.
    body->activate();
}

Vector3 Rigidbody::AngularVelocity() const {
    return ToEngine(body->getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(const Vector3& value) {
    body->setAngularVelocity(ToBullet(value));
    body->activate();
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (kinematic) return;
    const btVector3 f = ToBullet(force);
    switch (mode) {
        case ForceMode::Force:
            body->applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            // Bullet divides by the mass again: 3 on a body of mass 2 becomes a force of 6 and an
            // acceleration of 3.
            body->applyCentralForce(f * mass);
            break;
        case ForceMode::Impulse:
            body->applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            // Setting the velocity directly bypasses the axis factors that Bullet applies to
            // forces, so they are multiplied in here to keep frozen axes still.
            body->setLinearVelocity(body->getLinearVelocity() + f * body->getLinearFactor());
            break;
    }
    body->activate();
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (kinematic) return;
    const btVector3 t = ToBullet(torque);
    // A pure rotation, so its transpose is its inverse and takes world vectors into the body's
    // axes.
    const btMatrix3x3& basis = body->getWorldTransform().getBasis();
    switch (mode) {
        case ForceMode::Force:
            body->applyTorque(t);
            break;
        // Inertia times the wanted angular acceleration, in the body's own axes and back.
        case ForceMode::Acceleration:
            body->applyTorque(basis * (body->getLocalInertia() * (basis.transpose() * t)));
            break;
        case ForceMode::Impulse:
            body->applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            body->setAngularVelocity(body->getAngularVelocity() + t * body->getAngularFactor());
            break;
    }
    body->activate();
}

void Rigidbody::AddExplosionForce(float force, const Vector3& center, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (!(radius > 0.0f)) {
        ReportMisuse({"Rigidbody", Name()}, "pass a radius above 0",
                     "AddExplosionForce: radius must be positive (got {})", radius);
        return;
    }
    const Vector3 position = GetTransform().Position();
    const float distance = glm::length(position - center);
    if (distance >= radius) return;
    const Vector3 away = position - (center - math::Up * upwardsModifier);
    const Vector3 direction = glm::dot(away, away) > 1e-12f ? glm::normalize(away) : math::Up;
    AddForce(direction * (force * (1.0f - distance / radius)), mode);
}

void Rigidbody::SetConstraints(RigidbodyConstraints value) {
    constraints = value;
    const auto axes = [value](RigidbodyConstraints x, RigidbodyConstraints y, RigidbodyConstraints z) {
        // A factor of 0 freezes an axis and 1 leaves it free, so FreezePositionY alone gives (1,
        // 0, 1).
        return btVector3(Has(value, x) ? 0.0f : 1.0f, Has(value, y) ? 0.0f : 1.0f,
                         Has(value, z) ? 0.0f : 1.0f);
    };
    using C = RigidbodyConstraints;
    body->setLinearFactor(axes(C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ));
    body->setAngularFactor(axes(C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ));
    ApplyMass();  // Bullet folds the factors into the inverse mass
    body->activate();
}

void Rigidbody::MovePosition(const Vector3& position) {
    if (!kinematic) {
        // The transform changes at once, and PushWanted later notices the difference and teleports
        // the Bullet body.
        GetTransform().SetPosition(position);
        return;
    }
    // The first call since the last step fills in the other half of the target from the transform,
    // so a move alone keeps the rotation. After a MoveRotation its target is kept instead.
    if (!hasTarget) targetRotation = GetTransform().Rotation();
    targetPosition = position;
    hasTarget = true;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    if (!kinematic) {
        GetTransform().SetRotation(rotation);
        return;
    }
    if (!hasTarget) targetPosition = GetTransform().Position();
    targetRotation = rotation;
    hasTarget = true;
}

bool Rigidbody::IsSleeping() const {
    return !body->isActive();
}

void Rigidbody::Sleep() {
    // Cleared so that the body does not resume its old motion when something wakes it.
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
    body->forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    // Forced, because a plain activate() in Bullet passes over kinematic bodies.
    body->activate(true);
}

// ---- Bullet side -------------------------------------------------------------------

void Rigidbody::BuildShape() {
    const bool solid =
        std::any_of(colliders.begin(), colliders.end(), [](Collider* c) { return !c->IsTrigger(); });
    parts.clear();
    for (Collider* c : colliders) {
        if (!solid || !c->IsTrigger()) parts.push_back(c);
    }
    std::unique_ptr<btCompoundShape> made;
    btCollisionShape* shape = emptyShape.get();
    if (parts.size() == 1 && parts[0]->SitsAt(GetTransform())) {
        shape = parts[0]->shape.get();
    } else if (!parts.empty()) {
        made = std::make_unique<btCompoundShape>(false, static_cast<int>(parts.size()));
        const btTransform toBody = detail::Pose(GetTransform()).inverse();
        for (Collider* c : parts) made->addChildShape(toBody * c->WorldPose(), c->shape.get());
        shape = made.get();
    }
    body->setCollisionShape(shape);
    compound = std::move(made);
    if (!compound && parts.size() == 1) {
        detail::Links::ToSolePart(*body, *parts[0]);
    } else {
        detail::Links::To(*body, *this);
    }
    const int flags = body->getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
    body->setCollisionFlags(solid || parts.empty() ? flags
                                                   : flags | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    ApplyMass();
    ApplyContinuousDetection();
}

void Rigidbody::ApplyMass() {
    // Read before setMassProps, which changes the static flag itself; the cleaned value is written
    // back below.
    int flags = body->getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (kinematic) {
        body->setMassProps(0.0f, btVector3(0, 0, 0));
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    } else {
        btVector3 inertia(0, 0, 0);
        body->getCollisionShape()->calculateLocalInertia(mass, inertia);
        body->setMassProps(mass, inertia);
    }
    // setMassProps(0) marks the body static; a kinematic body must stay among the moving ones
    // so that Bullet derives its velocity from its motion and lets it sleep and wake.
    body->setCollisionFlags(flags);
    // setMassProps changes only the local inertia; this carries it to the world-space tensor.
    body->updateInertiaTensor();
}

void Rigidbody::ApplyGravity(const Vector3& worldGravity) {
    const int flags = body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
    // Without this flag Bullet would give the body the world's gravity again each time it is added
    // to the world.
    body->setFlags(useGravity ? flags : flags | BT_DISABLE_WORLD_GRAVITY);
    body->setGravity(useGravity ? ToBullet(worldGravity) : btVector3(0, 0, 0));
}

void Rigidbody::ApplyContinuousDetection() {
    if (detection == CollisionDetectionMode::Discrete || parts.empty()) {
        // A zero threshold turns Bullet's sweep off.
        body->setCcdMotionThreshold(0.0f);
        body->setCcdSweptSphereRadius(0.0f);
        return;
    }
    btVector3 low, high;
    body->getCollisionShape()->getAabb(btTransform::getIdentity(), low, high);
    const btVector3 half = (high - low) * 0.5f;
    // For a half thickness of 0.1, the threshold is 0.1 and the ball 0.08, so with a 0.02 s step
    // sweeping starts above 5 units per second. The world's NeedsSweep reads the same threshold.
    const float thinnest = half[half.minAxis()];
    // Sweep when a step moves the body by more than its half thickness, with a ball that fits inside it.
    body->setCcdMotionThreshold(thinnest);
    body->setCcdSweptSphereRadius(0.8f * thinnest);
}

void Rigidbody::ClearShape() {
    body->setCollisionShape(emptyShape.get());
    detail::Links::To(*body, *this);
    compound.reset();
    parts.clear();
}

bool Rigidbody::HasPart(const Collider& collider) const {
    return std::find(parts.begin(), parts.end(), &collider) != parts.end();
}

bool Rigidbody::PushWanted() {
    if (hasTarget) {
        hasTarget = false;
        movedToTarget = kinematic;
        if (kinematic) {
            // No interpolation reset: Bullet derives the velocity that pushes others from this move.
            body->setWorldTransform(detail::Pose(targetPosition, targetRotation));
            body->activate();
            return true;
        }
    }
    if (!pushed.Moved(*transform)) return false;
    PushPose(true);
    return true;
}

bool Rigidbody::PullWanted() {
    if (kinematic) {
        const bool moved = movedToTarget;
        movedToTarget = false;
        return moved;
    }
    // Checking both sides of the step catches a body that fell asleep during it, whose last pose
    // must still be written, and one that was woken by it.
    return wasActive || body->isActive();
}

void Rigidbody::PushPose(bool teleport) {
    const btTransform pose = detail::Pose(*transform);
    body->setWorldTransform(pose);
    if (teleport) body->setInterpolationWorldTransform(pose);
    body->activate();
    pushed.Take(*transform);
}

void Rigidbody::PullPose() {
    const btTransform& pose = body->getWorldTransform();
    transform->SetPositionAndRotation(ToEngine(pose.getOrigin()), ToEngine(pose.getRotation()));
    // Without this the next PushWanted would take Bullet's own motion for a hand-made move and
    // teleport the body.
    pushed.Take(*transform);
}

Collider* Rigidbody::PartAt(int childIndex) const {
    // Without a compound there is at most one part, so the index is ignored.
    if (!compound) return parts.empty() ? nullptr : parts.front();
    return childIndex >= 0 && childIndex < static_cast<int>(parts.size()) ? parts[childIndex] : nullptr;
}

}  // namespace engine
