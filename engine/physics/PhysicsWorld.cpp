#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Engine.h"
#include "engine/physics/BallJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletLinks.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/BulletWorld.h"
#include "engine/physics/detail/ContactDispatch.h"
#include "engine/physics/detail/Queries.h"

// Sections: life and phases · bodies · joints · colliders · flush · poses and the step.

namespace engine {

namespace {

int Depth(const Transform& transform) {
    int depth = 0;
    for (const Transform* t = transform.Parent(); t; t = t->Parent()) ++depth;
    return depth;
}

// Stable and in place, unlike std::stable_sort, which takes a buffer. The body list is
// sorted but for the few bodies added since the last sort, so this is close to linear.
template <class T, class Less>
void InsertionSort(std::vector<T>& list, Less less) {
    for (auto next = list.begin(); next != list.end(); ++next) {
        T item = *next;
        const auto at = std::upper_bound(list.begin(), next, item, less);
        std::move_backward(at, next, next + 1);
        *at = item;
    }
}

int FilterBits(std::uint32_t bits) {
    return static_cast<int>(bits);
}

}  // namespace

// ---- life and phases --------------------------------------------------------------

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine(engine),
      layers(engine.System<PhysicsLayers>()),
      bullet(std::make_unique<detail::BulletWorld>()),
      contacts(std::make_unique<ContactDispatch>(*bullet)),
      queries(std::make_unique<detail::Queries>(*bullet)) {
    bullet->world.setGravity(detail::ToBullet(gravity));
    engine.RunInPhase(Phase::Simulate, *this);
    engine.RunInPhase(Phase::Contacts, *this);
}

PhysicsWorld::~PhysicsWorld() {
    // Components normally leave in OnDisable; anything still here must not point at us.
    while (!joints.empty()) RemoveJoint(*joints.back());
    while (!bodies.empty()) RemoveBody(*bodies.back());
    while (!ownObjects.empty()) RemoveCollider(*ownObjects.back());
    while (!pending.empty()) RemoveCollider(*pending.back());
}

void PhysicsWorld::RunPhase(Phase phase) {
    if (phase == Phase::Simulate) {
        Flush();
        PushPoses();
        Step();
        PullPoses();
        contacts->Gather();
        SweepFastTriggers();
    } else if (phase == Phase::Contacts) {
        contacts->Deliver();
    }
}

void PhysicsWorld::SetGravity(const Vector3& value) {
    gravity = value;
    bullet->world.setGravity(detail::ToBullet(value));
    for (Rigidbody* body : bodies) {
        body->ApplyGravity(gravity);
        body->body->activate();
    }
}

// ---- bodies -----------------------------------------------------------------------

void PhysicsWorld::AddBody(Rigidbody& body) {
    assert(!body.world);
    body.world = this;
    body.ApplyGravity(gravity);
    bodies.push_back(&body);
    ordered = false;
    // Colliders already enabled below this body now belong to it.
    scratchColliders.clear();
    body.GetGameObject().GetComponentsInChildren(scratchColliders);
    for (Collider* collider : scratchColliders) {
        if (collider->world == this && !collider->pending && collider->FindOwner() == &body) {
            Detach(*collider);
            collider->pending = true;
            pending.push_back(collider);
        }
    }
    MarkDirty(body);
    solverIterationsDirty = true;
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    assert(body.world == this);
    WakeTouching(body);
    if (body.inBullet) ExtractBody(body);
    std::erase(dirtyBodies, &body);
    body.dirty = false;
    for (Collider* collider : body.colliders) {
        if (collider->objectSlot >= 0) ExtractOwnObject(*collider);
        collider->body = nullptr;
        collider->pending = true;
        pending.push_back(collider);
    }
    body.colliders.clear();
    body.ClearShape();
    std::erase(bodies, &body);
    body.world = nullptr;
    solverIterationsDirty = true;
}

void PhysicsWorld::RefreshBody(Rigidbody& body) {
    if (!body.inBullet) return;
    WakeTouching(body);
    ExtractBody(body);
    InsertBody(body);
}

void PhysicsWorld::MarkDirty(Rigidbody& body) {
    // Bullet must never see a compound that still holds a removed collider's shape.
    if (body.inBullet) ExtractBody(body);
    body.ClearShape();
    if (!body.dirty) {
        body.dirty = true;
        dirtyBodies.push_back(&body);
    }
}

void PhysicsWorld::MarkRescaledBodies() {
    // A part's shape is built for its world scale; an object scaled in (or out) needs new shapes.
    for (Rigidbody* body : bodies) {
        if (body->dirty) continue;
        const bool rescaled = std::any_of(body->parts.begin(), body->parts.end(), [](const Collider* part) {
            return glm::abs(part->transform->LossyScale()) != part->shapeScale;
        });
        if (rescaled) MarkDirty(*body);
    }
}

void PhysicsWorld::RebuildDirtyBodies() {
    // Rebuilding may not add to the list, but stay safe if it ever does.
    for (size_t i = 0; i < dirtyBodies.size(); ++i) RebuildBody(*dirtyBodies[i]);
    dirtyBodies.clear();
}

void PhysicsWorld::RebuildBody(Rigidbody& body) {
    body.dirty = false;
    for (Collider* collider : body.colliders) collider->EnsureShape();
    body.BuildShape();
    for (Collider* collider : body.colliders) {
        const bool follows = !body.HasPart(*collider);
        if (follows && collider->objectSlot < 0) InsertOwnObject(*collider);
        if (!follows && collider->objectSlot >= 0) ExtractOwnObject(*collider);
    }
    InsertBody(body);
}

void PhysicsWorld::InsertBody(Rigidbody& body) {
    const int layer = body.GetGameObject().Layer();
    body.layer = layer;
    body.PushPose(true);
    bullet->world.addRigidBody(body.body.get(), FilterBits(LayerMask::Of(layer).value),
                               FilterBits(layers.CollisionMask(layer)));
    body.inBullet = true;
    jointsDirty = true;
    MoveFollowers(body);
}

void PhysicsWorld::ExtractBody(Rigidbody& body) {
    UnsolveJointsOf(body);
    bullet->world.removeRigidBody(body.body.get());
    body.inBullet = false;
}

void PhysicsWorld::WakeTouching(const Rigidbody& body) {
    if (!body.inBullet) return;
    btDispatcher& dispatcher = bullet->dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* a = manifold->getBody0();
        const btCollisionObject* b = manifold->getBody1();
        if (a != body.body.get() && b != body.body.get()) continue;
        const_cast<btCollisionObject*>(a == body.body.get() ? b : a)->activate();
    }
}

// ---- joints -----------------------------------------------------------------------------

void PhysicsWorld::AddJoint(BallJoint& joint) {
    assert(!joint.world);
    joint.world = this;
    joints.push_back(&joint);
    jointsDirty = true;
}

void PhysicsWorld::RemoveJoint(BallJoint& joint) {
    assert(joint.world == this);
    UnsolveJoint(joint);
    std::erase(joints, &joint);
    joint.world = nullptr;
}

void PhysicsWorld::UnsolveJoint(BallJoint& joint) {
    if (!joint.inBullet) return;
    bullet->world.removeConstraint(joint.constraint.get());
    joint.inBullet = false;
    jointsDirty = true;
}

void PhysicsWorld::UnsolveJointsOf(const Rigidbody& body) {
    // A joint in Bullet holds two live bodies, so its constraint's bodies may be read.
    for (BallJoint* joint : joints) {
        if (!joint->inBullet) continue;
        const btTypedConstraint& constraint = *joint->constraint;
        if (&constraint.getRigidBodyA() == body.body.get() || &constraint.getRigidBodyB() == body.body.get())
            UnsolveJoint(*joint);
    }
}

void PhysicsWorld::UpdateJoints() {
    for (BallJoint* joint : joints) {
        const bool wanted = joint->Wanted();
        if (wanted == joint->inBullet) continue;
        if (wanted) {
            // The bones of a ragdoll are kept apart by their collision groups, not by the joint.
            bullet->world.addConstraint(joint->constraint.get(), false);
            joint->inBullet = true;
        } else {
            UnsolveJoint(*joint);
        }
    }
    jointsDirty = false;
}

// ---- colliders ------------------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider& collider) {
    assert(!collider.world);
    collider.world = this;
    collider.pending = true;
    pending.push_back(&collider);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    assert(collider.world == this);
    if (collider.pending) {
        std::erase(pending, &collider);
        collider.pending = false;
    } else {
        Detach(collider);
    }
    collider.world = nullptr;
}

void PhysicsWorld::RefreshCollider(Collider& collider) {
    if (collider.pending) return;
    Detach(collider);
    collider.shapeScale = Vector3(0.0f);  // rebuild the shape for the new size
    collider.pending = true;
    pending.push_back(&collider);
}

void PhysicsWorld::Attach(Collider& collider) {
    collider.pending = false;
    collider.EnsureShape();
    if (Rigidbody* owner = collider.FindOwner()) {
        collider.body = owner;
        owner->colliders.push_back(&collider);
        MarkDirty(*owner);
    } else {
        InsertOwnObject(collider);
    }
}

void PhysicsWorld::Detach(Collider& collider) {
    Rigidbody* owner = collider.body;
    if (owner) WakeTouching(*owner);
    if (collider.objectSlot >= 0) {
        // What rested on a static collider must fall when it goes.
        if (!owner) WakeSleepersNear(*collider.object);
        ExtractOwnObject(collider);
    }
    if (owner) {
        std::erase(owner->colliders, &collider);
        MarkDirty(*owner);
        collider.body = nullptr;
    }
}

void PhysicsWorld::InsertOwnObject(Collider& collider) {
    btCollisionObject& object = *collider.object;
    object.setCollisionShape(collider.shape.get());
    const bool follows = collider.body != nullptr;
    int flags = follows ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (follows || collider.IsTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object.setCollisionFlags(flags);
    object.setWorldTransform(collider.WorldPose());
    // Static objects sleep so that Bullet never tests them against resting bodies.
    object.forceActivationState(follows ? ACTIVE_TAG : ISLAND_SLEEPING);
    const int layer = collider.GetGameObject().Layer();
    collider.layer = layer;
    collider.pushed.Take(*collider.transform);
    bullet->world.addCollisionObject(&object, FilterBits(LayerMask::Of(layer).value),
                                     FilterBits(layers.CollisionMask(layer)));
    collider.objectSlot = static_cast<int>(ownObjects.size());
    ownObjects.push_back(&collider);
}

void PhysicsWorld::ExtractOwnObject(Collider& collider) {
    bullet->world.removeCollisionObject(collider.object.get());
    const auto slot = static_cast<size_t>(collider.objectSlot);
    ownObjects[slot] = ownObjects.back();
    ownObjects[slot]->objectSlot = static_cast<int>(slot);
    ownObjects.pop_back();
    collider.objectSlot = -1;
}

// ---- flush --------------------------------------------------------------------------

btDiscreteDynamicsWorld& PhysicsWorld::BulletDynamics() {
    return bullet->world;
}

void PhysicsWorld::Flush() {
    AttachPending();
    MarkRescaledBodies();
    RebuildDirtyBodies();
    if (!ordered) {
        // Parents first, so that writing a parent's pose never moves a child already written.
        for (Rigidbody* body : bodies) body->depth = Depth(body->GetTransform());
        InsertionSort(bodies, [](const Rigidbody* a, const Rigidbody* b) { return a->depth < b->depth; });
        ordered = true;
    }
    if (solverIterationsDirty) UpdateSolverIterations();
}

void PhysicsWorld::AttachPending() {
    // Attaching never queues more colliders, but a rebuild may; take them in turn.
    for (size_t i = 0; i < pending.size(); ++i) {
        Collider& collider = *pending[i];
        if (collider.pending) Attach(collider);
    }
    pending.clear();
}

void PhysicsWorld::UpdateSolverIterations() {
    int iterations = 1;
    for (const Rigidbody* body : bodies) iterations = std::max(iterations, body->SolverIterations());
    if (bodies.empty()) iterations = 10;
    bullet->world.getSolverInfo().m_numIterations = iterations;
    solverIterationsDirty = false;
}

// ---- poses and the step ---------------------------------------------------------------

void PhysicsWorld::PushPoses() {
    // A layer change (or a new layer table) re-files the object in Bullet's broadphase.
    const std::uint64_t version = layers.Version();
    const bool newTable = version != layersVersion;
    layersVersion = version;
    for (Rigidbody* body : bodies) {
        if (newTable || body->layer != body->GetGameObject().Layer()) RefreshBody(*body);
        body->wasActive = body->body->isActive();
        if (body->wasActive && !body->kinematic) body->ClampSpin();
        body->stepStartVelocity = body->wasActive ? body->Velocity() : Vector3(0.0f);
        if (body->PushWanted()) {
            // Bullet refreshes the boxes of awake bodies only, and a kinematic body sleeps
            // through slow motion such as an idle sway, which its box must still follow.
            if (body->kinematic && !body->body->isActive()) RefreshSleepingBox(*body->body);
            MoveFollowers(*body);
        }
        if (body->detection == CollisionDetectionMode::Continuous &&
            NeedsSweep(*body, engine.time.fixedDeltaTime)) {
            const btTransform& start = body->body->getWorldTransform();
            body->sweepFrom = detail::ToEngine(start.getOrigin());
            body->sweepFromRotation = detail::ToEngine(start.getRotation());
            sweepers.push_back(body);
        }
    }
    // Colliders whose layer or size changed go out of Bullet and back in after the walk.
    scratchColliders.clear();
    for (Collider* collider : ownObjects) {
        const bool moved = !collider->body && collider->pushed.Moved(*collider->transform);
        if (newTable || collider->layer != collider->GetGameObject().Layer() ||
            (moved && !PushOwnObject(*collider))) {
            scratchColliders.push_back(collider);
        }
    }
    for (Collider* collider : scratchColliders) {
        ExtractOwnObject(*collider);
        collider->EnsureShape();
        InsertOwnObject(*collider);
    }
}

bool PhysicsWorld::PushOwnObject(Collider& collider) {
    // A new size needs a new shape, which Bullet only takes outside the world.
    if (glm::abs(collider.transform->LossyScale()) != collider.shapeScale) return false;
    btCollisionObject& object = *collider.object;
    // Bodies resting on a moved collider must notice that it has left or shifted.
    WakeSleepersNear(object);
    object.setWorldTransform(collider.WorldPose());
    collider.pushed.Take(*collider.transform);
    bullet->world.updateSingleAabb(&object);
    WakeSleepersNear(object);
    return true;
}

void PhysicsWorld::RefreshSleepingBox(btCollisionObject& object) {
    // The box is kept a little larger than the shape, so that a sway inside it costs no
    // broadphase update; queries and pairs only need a box that holds the shape.
    constexpr float Slack = 0.1f;
    btVector3 low, high;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), low, high);
    btBroadphaseProxy& proxy = *object.getBroadphaseHandle();
    if (proxy.m_aabbMin.x() <= low.x() && proxy.m_aabbMin.y() <= low.y() && proxy.m_aabbMin.z() <= low.z() &&
        high.x() <= proxy.m_aabbMax.x() && high.y() <= proxy.m_aabbMax.y() && high.z() <= proxy.m_aabbMax.z())
        return;
    const btVector3 pad(Slack, Slack, Slack);
    bullet->broadphase.setAabb(&proxy, low - pad, high + pad, &bullet->dispatcher);
}

void PhysicsWorld::WakeSleepersNear(const btCollisionObject& object) {
    btVector3 low, high;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), low, high);
    for (Rigidbody* body : bodies) {
        btRigidBody& other = *body->body;
        if (other.isActive() || body->IsKinematic() || !body->inBullet) continue;
        btVector3 otherLow, otherHigh;
        other.getAabb(otherLow, otherHigh);
        if (TestAabbAgainstAabb2(low, high, otherLow, otherHigh)) other.activate();
    }
}

void PhysicsWorld::Step() {
    if (jointsDirty) UpdateJoints();
    const float step = engine.time.fixedDeltaTime;
    // One substep of exactly the engine's step; the engine owns the fixed-step clock.
    bullet->world.stepSimulation(step, 0, step);
}

void PhysicsWorld::PullPoses() {
    for (Rigidbody* body : bodies) {
        if (!body->inBullet) continue;
        if (body->PullWanted()) {
            body->PullPose();
            if (!body->kinematic && body->body->getWorldTransform().getOrigin().y() < fallLimit)
                body->Sleep();
            MoveFollowers(*body);
        }
    }
}

bool PhysicsWorld::NeedsSweep(const Rigidbody& body, float step) {
    const btRigidBody& rigid = *body.body;
    if (body.kinematic || !body.inBullet || rigid.hasContactResponse() || body.parts.empty()) return false;
    const float reach = rigid.getCcdMotionThreshold();
    return rigid.getLinearVelocity().length2() * step * step > reach * reach;
}

void PhysicsWorld::SweepFastTriggers() {
    for (Rigidbody* body : sweepers) {
        if (!body->inBullet) continue;
        const btRigidBody& rigid = *body->body;
        const btTransform from = detail::Pose(body->sweepFrom, body->sweepFromRotation);
        const btTransform& to = rigid.getWorldTransform();
        const auto* compound = body->compound.get();
        for (size_t i = 0; i < body->parts.size(); ++i) {
            const btTransform local =
                compound ? compound->getChildTransform(static_cast<int>(i)) : btTransform::getIdentity();
            const auto& shape = static_cast<const btConvexShape&>(
                compound ? *compound->getChildShape(static_cast<int>(i)) : *rigid.getCollisionShape());
            const int found = queries->Sweep(rigid, shape, from * local, to * local, sweepHits);
            for (int k = 0; k < found; ++k) contacts->AddTriggerTouch(*body->parts[i], *sweepHits[k]);
        }
    }
    sweepers.clear();
}

void PhysicsWorld::MoveFollowers(Rigidbody& body) {
    for (Collider* collider : body.colliders) {
        if (collider->objectSlot < 0) continue;
        btCollisionObject& object = *collider->object;
        object.setWorldTransform(collider->WorldPose());
        object.forceActivationState(body.body->isActive() ? ACTIVE_TAG : ISLAND_SLEEPING);
        if (!body.body->isActive()) bullet->world.updateSingleAabb(&object);
    }
}

}  // namespace engine
