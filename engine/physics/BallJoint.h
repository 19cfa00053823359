#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

class btPoint2PointConstraint;

namespace engine {

class PhysicsWorld;
class Rigidbody;

/// Holds a point of its object's body to a point of another body, about which both turn
/// freely (a ball joint). Bullet solves it with the contacts in every step in which either
/// body is dynamic; between two kinematic bodies it rests. The object needs a Rigidbody.
class BallJoint final : public Behaviour {
public:
    BallJoint();
    ~BallJoint() override;

    /// Joins this object's body to `other` at `worldPoint`, where the two meet now.
    void Connect(Rigidbody& other, const Vector3& worldPoint);
    /// The body this one hangs from, or nullptr.
    Rigidbody* ConnectedBody() const { return connected.Get(); }
    /// The joint's point as this body and as the connected body carry it; apart only while the
    /// joint is strained.
    Vector3 WorldAnchor() const;
    Vector3 ConnectedWorldAnchor() const;

    /// Solver passes over the joint per step; 0 (the default) takes the world's count. Fewer
    /// passes cost less but let a strained joint stretch.
    void SetSolverIterations(int value);
    int SolverIterations() const { return solverIterations; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    /// True when Bullet should solve the joint now: both bodies simulated, one of them dynamic.
    bool Wanted() const;
    int BulletIterations() const;

    Handle<Rigidbody> own;
    Handle<Rigidbody> connected;
    Vector3 anchor{0.0f};           // in this body's frame (position and rotation, no scale)
    Vector3 connectedAnchor{0.0f};  // in the connected body's frame
    std::unique_ptr<btPoint2PointConstraint> constraint;
    int solverIterations = 0;
    PhysicsWorld* world = nullptr;  // set while registered
    bool inBullet = false;          // the constraint is in the Bullet world
};

}  // namespace engine
