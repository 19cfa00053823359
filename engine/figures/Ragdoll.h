#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class Rigidbody;
}

namespace engine::figures {

/// Holds a figure's bone bodies together once they fall limp: each joint changes the
/// velocities of a bone and its parent, every physics step in which either is dynamic,
/// so that the bone's pivot closes on the point of the parent where it hangs (a ball
/// joint; the bones turn freely). While every body is kinematic (the figure is alive and
/// animated) it does nothing.
class Ragdoll : public Behaviour {
public:
    /// A bone hanging from another at `anchor` (in the parent body's local space).
    struct Joint {
        Handle<Rigidbody> child;
        Handle<Rigidbody> parent;
        Vector3 anchor{0.0f};
    };

    /// Joins `child` to `parent` where the child's pivot sits now.
    void Connect(Rigidbody& child, Rigidbody& parent);
    const std::vector<Joint>& Joints() const { return joints; }
    /// Every body, parents before children.
    const std::vector<Rigidbody*>& Bodies() const { return bodies; }
    /// Adds a bone; the bones of one ragdoll never collide with each other.
    void AddBody(Rigidbody& body);

    /// Makes every body kinematic (animated) or dynamic (limp).
    void SetLimp(bool limp);
    bool IsLimp() const { return limp; }

    /// Share of a joint's gap closed per physics step (0..1).
    float stiffness = 0.8f;
    /// Passes over the joints per step.
    int iterations = 4;

protected:
    void FixedUpdate() override;

private:
    void Solve(const Joint& joint, float step);

    std::vector<Joint> joints;
    std::vector<Rigidbody*> bodies;
    bool limp = false;
};

}  // namespace engine::figures
