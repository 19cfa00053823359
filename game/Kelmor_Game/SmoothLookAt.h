#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "game/Template/Managers/InitObject.h"

namespace Kelmor_Game {

/// Turns its object smoothly towards a point instead of following the battle: the point keeps
/// the target's ground position from when this was enabled and tracks its height.
class SmoothLookAt : public Template::Managers::InitObject {
public:
    /// The object looked at.
    engine::Handle<engine::Transform> target;
    /// Turning speed (fraction of the way per second).
    float speed = 1.0f;
    /// The target's position when this component was enabled.
    engine::Vector3 pos{0.0f};

    void StartObject() override;
    void UpdateObject() override;

protected:
    void OnEnable() override;
};

}  // namespace Kelmor_Game
