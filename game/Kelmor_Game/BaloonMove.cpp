#include "game/Kelmor_Game/BaloonMove.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"

namespace Kelmor_Game {

void BaloonMove::Start() {
    const engine::Transform* destination = point.Get();
    if (!destination) return;
    // Eased at both ends, so it sets off and comes to rest gently.
    engine::TransformTweens::Move(GetTransform(), destination->Position(), time)
        .SetEase(engine::Ease::InOutSine)
        .SetLink(GetGameObject());
}

}  // namespace Kelmor_Game
