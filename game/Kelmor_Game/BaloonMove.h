#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace Kelmor_Game {

/// Drifts a balloon to its destination when the level starts.
class BaloonMove : public engine::Behaviour {
public:
    /// The destination.
    engine::Handle<engine::Transform> point;
    /// Seconds the drift takes.
    float time = 0.0f;

protected:
    void Start() override;
};

}  // namespace Kelmor_Game
