#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Kelmor_Game::Bomb {

/// An animal carcass lying on the field: stiff until a blast reaches it, then its limbs go
/// limp and tumble.
class DeadAnimal : public engine::Behaviour {
public:
    /// Lets the carcass fall as a ragdoll: its bones dynamic, their colliders on; only once.
    void ActiveRagdoll();

    /// The carcass's bodies.
    std::vector<engine::Handle<engine::Rigidbody>> bones;
    /// The limbs' colliders, off until the ragdoll wakes.
    std::vector<engine::Handle<engine::Collider>> colliders;
    bool isActived = false;
};

}  // namespace Kelmor_Game::Bomb
