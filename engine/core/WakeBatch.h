#pragma once
#include <vector>

namespace engine {

class Behaviour;

/// Behaviours created while a scene or a spawn is being built. They wake together,
/// in execution order, once the building is over.
struct WakeBatch {
    std::vector<Behaviour*> behaviours;
};

}  // namespace engine
