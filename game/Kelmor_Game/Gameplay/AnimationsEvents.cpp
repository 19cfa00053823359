/*
 * Deactivates the component's own game object when called.
 */
#include "game/Kelmor_Game/Gameplay/AnimationsEvents.h"

#include "engine/core/GameObject.h"

namespace Kelmor_Game {

void AnimationsEvents::DisableGameobject() {
    GetGameObject().SetActive(false);
}

}  // namespace Kelmor_Game
