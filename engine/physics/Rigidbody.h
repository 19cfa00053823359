#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/detail/PoseStamp.h"

class btRigidBody;
class btCollisionShape;
class btCompoundShape;
class btEmptyShape;

namespace engine {

namespace detail {
struct Links;
}

class Collider;
class PhysicsWorld;

/// Puts its object under physics. A dynamic body moves by gravity, forces and contacts and
/// writes its pose to the transform after every physics step (moving the transform yourself
/// teleports it). A kinematic body follows its transform and pushes dynamic bodies aside.
/// The enabled colliders on its object and its children (down to a child's own Rigidbody)
/// are its shape; the object's origin is its centre of mass. Settings may change at any time.
class Rigidbody final : public Behaviour {
public:
    Rigidbody();
    ~Rigidbody() override;

    /// Mass in kilograms (default 1); must be positive.
    float Mass() const { return mass; }
    void SetMass(float value);
    /// Whether world gravity pulls this body (default true).
    bool UseGravity() const { return useGravity; }
    void SetUseGravity(bool value);
    /// A kinematic body follows its transform and ignores forces (default false).
    bool IsKinematic() const { return kinematic; }
    void SetIsKinematic(bool value);
    /// Linear drag: the share of velocity lost per second is 1 - e^-drag (default 0).
    float Drag() const { return drag; }
    void SetDrag(float value);
    /// Angular drag, in the same way as Drag (default 0.05).
    float AngularDrag() const { return angularDrag; }
    void SetAngularDrag(float value);
    /// Contact solver iterations this body needs (default 10); the world solves with the
    /// largest value among its bodies.
    int SolverIterations() const { return solverIterations; }
    void SetSolverIterations(int value);
    /// Resistance to rolling and to spinning in place on what the body touches (default 0).
    /// Round limbs need some: without it a lying capsule keeps rolling on its joint.
    float RollingFriction() const { return rollingFriction; }
    void SetRollingFriction(float value);
    /// The fastest the body may turn, in radians per second (default 7). A hard spin on a
    /// light limb would otherwise outrun the joints that hold it.
    float MaxAngularVelocity() const { return maxAngularVelocity; }
    void SetMaxAngularVelocity(float value);
    /// Discrete, or continuous for fast small bodies that must not pass through walls.
    CollisionDetectionMode CollisionDetection() const { return detection; }
    void SetCollisionDetection(CollisionDetectionMode value);

    /// Bodies given the same nonzero group never collide with each other, as the bones of one
    /// ragdoll, which their joints hold apart (default 0: no group).
    std::uint64_t SelfCollisionGroup() const { return selfCollisionGroup; }
    void SetSelfCollisionGroup(std::uint64_t group);

    /// World velocity in units per second.
    Vector3 Velocity() const;
    void SetVelocity(const Vector3& value);
    /// World angular velocity in radians per second.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(const Vector3& value);

    /// Pushes the body at its centre of mass (see ForceMode). Kinematic bodies ignore it.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    /// Turns the body about its centre of mass (see ForceMode). Kinematic bodies ignore it.
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    /// Pushes the body away from `center` with `force` scaled by 1 - distance / radius (none
    /// beyond the radius). The distance is measured to the body's origin; the direction is
    /// taken from a point `upwardsModifier` below the centre, so positive values also lift.
    void AddExplosionForce(float force, const Vector3& center, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    /// Axes the body may not move along or turn about (default none).
    RigidbodyConstraints Constraints() const { return constraints; }
    void SetConstraints(RigidbodyConstraints value);

    /// Moves a kinematic body to `position` during the next physics step, pushing what is in
    /// the way; a dynamic body is placed there at once.
    void MovePosition(const Vector3& position);
    /// Turns a kinematic body to `rotation` during the next physics step, like MovePosition.
    void MoveRotation(const Quaternion& rotation);

    /// True while the body rests and is not simulated.
    bool IsSleeping() const;
    /// Puts the body to rest until something touches or pushes it.
    void Sleep();
    /// Makes a sleeping body move again.
    void WakeUp();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class ContactDispatch;
    friend struct detail::Links;
    friend class Collider;
    friend class BallJoint;

    /// Builds the Bullet shape from the attached colliders. With any solid collider the shape
    /// holds the solid ones and triggers get own objects that follow the body; with only
    /// triggers the whole body is one trigger.
    void BuildShape();
    /// Drops the built shape (the body is out of Bullet until it is rebuilt).
    void ClearShape();
    /// True when `collider` is a part of the Bullet shape (not a trigger that follows).
    bool HasPart(const Collider& collider) const;
    /// Slows a spin faster than MaxAngularVelocity down to it, keeping its axis.
    void ClampSpin();
    /// Gives Bullet a moved transform or a MovePosition target; true when the pose changed.
    bool PushWanted();
    /// True when Bullet moved the body in the last step.
    bool PullWanted();
    void ApplyMass();
    void ApplyGravity(const Vector3& worldGravity);
    void ApplyContinuousDetection();
    /// Gives the transform's pose to Bullet; `teleport` also drops the swept motion.
    void PushPose(bool teleport);
    /// Writes Bullet's pose to the transform.
    void PullPose();
    /// The collider behind a child index of the shape (-1 for a shape that is not compound).
    Collider* PartAt(int childIndex) const;

    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    float rollingFriction = 0.0f;
    float maxAngularVelocity = 7.0f;
    int solverIterations = 10;
    bool useGravity = true;
    bool kinematic = false;
    CollisionDetectionMode detection = CollisionDetectionMode::Discrete;

    std::unique_ptr<btEmptyShape> emptyShape;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    PhysicsWorld* world = nullptr;     // set while registered
    Transform* transform = nullptr;    // the object's, kept at hand for the per-step checks
    std::vector<Collider*> colliders;  // every attached collider
    std::vector<Collider*> parts;      // those in the Bullet shape, by child index
    detail::PoseStamp pushed;          // the transform when last given to or taken from Bullet
    Vector3 stepStartVelocity{0.0f};   // velocity before the current step, for contact reports
    Vector3 sweepFrom{0.0f};           // where a fast trigger body started the step
    Quaternion sweepFromRotation{1.0f, 0.0f, 0.0f, 0.0f};
    int layer = 0;                 // layer the Bullet body was filtered with
    Vector3 targetPosition{0.0f};  // MovePosition / MoveRotation goal
    Quaternion targetRotation{1.0f, 0.0f, 0.0f, 0.0f};
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    std::uint64_t selfCollisionGroup = 0;
    int depth = 0;               // number of parents, for writing poses parents first
    bool hasTarget = false;      // a MovePosition / MoveRotation waits for the step
    bool movedToTarget = false;  // the last step moved a kinematic body to its target
    bool inBullet = false;       // added to the Bullet world
    bool dirty = false;          // the shape waits to be rebuilt
    bool wasActive = false;      // awake when the step began
};

}  // namespace engine
