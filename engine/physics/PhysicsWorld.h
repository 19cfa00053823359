#pragma once
// The physics of one engine.
//
// Each physics step, in Phase::Simulate:
//   1. Attach colliders enabled since the last step to their bodies (or make them static) and
//      rebuild the shapes of bodies whose colliders changed (queries do this much too).
//   2. Re-file objects whose layer changed; give Bullet the placement of kinematic bodies, of
//      bodies and static colliders whose transform was moved by hand, and of MovePosition /
//      MoveRotation targets.
//   3. Put the joints that hold a dynamic body into Bullet; step Bullet once by the fixed step.
//   4. Write the poses of moving bodies back to their transforms; read the touching pairs,
//      and sweep fast continuous trigger bodies along the step they just made.
// Then, in Phase::Contacts, trigger and collision hooks reach the behaviours of both sides,
// the colliders' objects and, for parts on children, their bodies' objects.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"

class btCollisionObject;
class btDiscreteDynamicsWorld;

namespace engine {

class Engine;
class BallJoint;
class Collider;
class PhysicsLayers;
class Rigidbody;
class ContactDispatch;

namespace detail {
struct BulletWorld;
class Queries;
}  // namespace detail

/// Bullet behind the Rigidbody and Collider components of one engine. Created on first use
/// by Engine::System<PhysicsWorld>(); game code reaches it through Physics.
class PhysicsWorld final : public EngineSystem {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void RunPhase(Phase phase) override;

    /// Acceleration of gravity in the 3D world (default (0, -9.81, 0)).
    const Vector3& Gravity() const { return gravity; }
    void SetGravity(const Vector3& value);
    /// The 2D gravity setting that flat previews read (default (0, -9.81)); it moves nothing.
    Vector2 gravity2D{0.0f, -9.81f};
    /// Whether queries told QueryTriggerInteraction::UseGlobal report triggers (default true).
    bool queriesHitTriggers = true;
    /// A dynamic body that falls below this height has left the world: it is put to rest
    /// there, so that it stops costing steps (default -100).
    float fallLimit = -100.0f;

    /// Brings Bullet up to date with components changed since the last step. Queries call it.
    void Flush();
    /// Bullet's own world, for measuring it without the engine's layer.
    btDiscreteDynamicsWorld& BulletDynamics();
    /// Scene queries on those objects.
    detail::Queries& Queries() { return *queries; }
    /// Bodies and colliders currently in Bullet.
    int BodyCount() const { return static_cast<int>(bodies.size()); }
    int StaticColliderCount() const { return static_cast<int>(ownObjects.size()); }

private:
    friend class Rigidbody;
    friend class Collider;
    friend class BallJoint;

    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    /// Takes a body out of Bullet and puts it back with its current settings and layer.
    void RefreshBody(Rigidbody& body);
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    /// The collider's size, centre or trigger flag changed.
    void RefreshCollider(Collider& collider);
    void SolverIterationsChanged() { solverIterationsDirty = true; }
    void AddJoint(BallJoint& joint);
    void RemoveJoint(BallJoint& joint);
    /// Takes the joint's constraint out of Bullet, if it is there.
    void UnsolveJoint(BallJoint& joint);
    void JointsChanged() { jointsDirty = true; }
    /// Puts into Bullet the joints it should solve now and takes out the others.
    void UpdateJoints();
    /// Takes out the joints that hold `body`, before Bullet lets go of it.
    void UnsolveJointsOf(const Rigidbody& body);

    void AttachPending();
    void Attach(Collider& collider);
    void Detach(Collider& collider);
    void MarkDirty(Rigidbody& body);
    void RebuildDirtyBodies();
    /// Marks the bodies whose parts were scaled since their shapes were built.
    void MarkRescaledBodies();
    void RebuildBody(Rigidbody& body);
    void InsertBody(Rigidbody& body);
    void ExtractBody(Rigidbody& body);
    void InsertOwnObject(Collider& collider);
    void ExtractOwnObject(Collider& collider);
    void UpdateSolverIterations();
    void PushPoses();
    /// Moves a static collider to its transform; false when its size changed and it needs a new shape.
    bool PushOwnObject(Collider& collider);
    void Step();
    void PullPoses();
    /// Reports what fast continuous trigger bodies passed through during the step, which
    /// Bullet's own sweeps leave out because triggers push nothing.
    void SweepFastTriggers();
    /// True when `body` is a trigger body moving fast enough in continuous mode to need a sweep.
    static bool NeedsSweep(const Rigidbody& body, float step);
    void MoveFollowers(Rigidbody& body);
    /// Wakes every body that touches `body`, so that nothing stays floating when it changes.
    void WakeTouching(const Rigidbody& body);
    /// Gives Bullet's broadphase the box of a sleeping object that moved, which Bullet itself
    /// refreshes only for awake ones.
    void RefreshSleepingBox(btCollisionObject& object);
    /// Wakes sleeping bodies whose bounds meet those of `object`.
    void WakeSleepersNear(const btCollisionObject& object);

    Engine& engine;
    const PhysicsLayers& layers;
    std::unique_ptr<detail::BulletWorld> bullet;
    std::unique_ptr<ContactDispatch> contacts;
    std::unique_ptr<detail::Queries> queries;
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    std::vector<Rigidbody*> bodies;       // registered bodies, by bodySlot
    std::vector<Collider*> ownObjects;    // colliders with a Bullet object of their own, by objectSlot
    std::vector<Collider*> pending;       // enabled, waiting to be attached
    std::vector<Rigidbody*> dirtyBodies;  // shapes to rebuild at the next flush
    std::vector<Collider*> scratchColliders;
    std::vector<BallJoint*> joints;    // registered joints
    std::vector<Rigidbody*> sweepers;  // fast trigger bodies of this step
    std::array<Collider*, 16> sweepHits{};
    bool ordered = true;  // bodies are sorted parents first
    std::uint64_t layersVersion = 0;
    bool solverIterationsDirty = true;
    bool jointsDirty = false;
};

}  // namespace engine
