#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace Kelmor_Game::Gameplay {

class Arrowman;
class HorseAnimator;

/// A group of enemy reinforcements, built with the level off to the side and hidden: on
/// arrival it shows and marches from `place` + `marchFrom` into `place`.
class ReinforceData : public engine::Behaviour {
public:
    /// Shows the group and plays its arrival, `speed` times as fast as designed.
    void Arrive(float speed);

    /// The group's archers, in the order they join the crew.
    std::vector<engine::Handle<Arrowman>> arrowmans;
    /// The horses of its horsemen, walking while the group marches.
    std::vector<engine::Handle<HorseAnimator>> horses;
    /// Where the group fights, in its parent's space.
    engine::Vector3 place{0.0f};
    /// Where the march starts, from `place`.
    engine::Vector3 marchFrom{0.0f, 0.0f, 22.0f};
    /// Seconds of the march at speed 1.
    float marchSeconds = 3.0f;
};

}  // namespace Kelmor_Game::Gameplay
