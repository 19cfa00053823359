#include "game/Kelmor_Game/Bomb/DeadAnimal.h"

namespace Kelmor_Game::Bomb {

void DeadAnimal::ActiveRagdoll() {
    if (isActived) return;
    isActived = true;
    for (const auto& handle : bones) {
        if (engine::Rigidbody* bone = handle.Get()) bone->SetIsKinematic(false);
    }
    for (const auto& handle : colliders) {
        if (engine::Collider* limb = handle.Get()) limb->SetEnabled(true);
    }
}

}  // namespace Kelmor_Game::Bomb
