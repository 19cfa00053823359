#include "game/Kelmor_Game/Gameplay/ReinforceData.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "game/Kelmor_Game/Gameplay/HorseAnimator.h"

namespace Kelmor_Game::Gameplay {

void ReinforceData::Arrive(float speed) {
    engine::GameObject& group = GetGameObject();
    engine::Transform& own = group.GetTransform();
    own.SetLocalPosition(place + marchFrom);
    group.SetActive(true);
    const float seconds = marchSeconds / std::max(speed, 0.01f);
    for (const auto& horse : horses) {
        if (horse) horse->Play(true);
    }
    const engine::Handle<ReinforceData> self = this;
    engine::TransformTweens::LocalMove(own, place, seconds)
        .SetEase(engine::Ease::Linear)
        .SetLink(group)
        .OnComplete([self] {
            if (ReinforceData* data = self.Get())
                for (const auto& horse : data->horses) {
                    if (horse) horse->Play(false);
                }
        });
}

}  // namespace Kelmor_Game::Gameplay
