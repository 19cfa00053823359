#pragma once
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "game/Scenes/Figures/Team.h"

namespace Kelmor_Game::Gameplay {
class HorseAnimator;
}

namespace Scenes {

/// A horseman: an archer of a unit level in the saddle of a horse in its side's colours. The
/// rider is hit, dies and falls as any archer; the horse freezes and greys with him.
namespace HorsemanTemplate {

/// Builds a horseman under `parent` standing at `at` (world), facing the other side. His
/// object is a place node holding the horse, which whoever leads him moves.
Kelmor_Game::Gameplay::HorseAnimator& Build(int level, Scenes::Figures::Team team, engine::Transform& parent,
                                            engine::Vector3 at);

}  // namespace HorsemanTemplate

}  // namespace Scenes
