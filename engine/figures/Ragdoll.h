#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class BallJoint;
class Rigidbody;
}  // namespace engine

namespace engine::figures {

/// The bone bodies of one figure: kinematic while it lives and follows its animation, limp
/// once it falls, when ball joints hold each bone to its parent where the two meet.
class Ragdoll : public Behaviour {
public:
    /// Joins `child` to `parent` at the child's pivot, where it sits now.
    void Connect(Rigidbody& child, Rigidbody& parent);
    const std::vector<Handle<BallJoint>>& Joints() const { return joints; }
    /// Every body, parents before children.
    const std::vector<Rigidbody*>& Bodies() const { return bodies; }
    /// Adds a bone; the bones of one ragdoll never collide with each other.
    void AddBody(Rigidbody& body);

    /// Makes every body kinematic (animated) or dynamic (limp).
    void SetLimp(bool limp);
    bool IsLimp() const { return limp; }

private:
    std::vector<Handle<BallJoint>> joints;
    std::vector<Rigidbody*> bodies;
    bool limp = false;
};

}  // namespace engine::figures
