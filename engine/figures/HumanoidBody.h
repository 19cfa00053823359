#pragma once
#include <array>
#include <vector>

#include "engine/figures/Humanoid.h"
#include "engine/figures/Ragdoll.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace engine::figures {

/// The physics of a humanoid: a kinematic rigid body with a collider on each main bone
/// (they follow the animation while alive), joined by a Ragdoll that holds them together
/// once they go limp.
struct HumanoidBody {
    Ragdoll* ragdoll = nullptr;
    /// The bone bodies, parents first.
    std::vector<Rigidbody*> bodies;
    Collider* head = nullptr;
    std::array<Collider*, 2> hands{};
    std::array<Collider*, 2> legs{};
};

/// Gives the main bones of `bones` bodies and colliders sized for `look`, masses summing
/// to about `mass` kilograms, and a Ragdoll on `root`. `headObject` carries the head's
/// collider (it is a child of the head bone).
HumanoidBody BuildHumanoidBody(GameObject& root, const HumanoidBones& bones, const HumanoidLook& look,
                               GameObject& headObject, float mass = 70.0f);

}  // namespace engine::figures
