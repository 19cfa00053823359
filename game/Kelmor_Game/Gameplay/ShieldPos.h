#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace Kelmor_Game {

/// One pose of an archer's shield: the node it hangs under and where it sits there.
struct ShieldPos {
    /// The node to hang the shield under.
    engine::Handle<engine::Transform> parent;
    /// Local position under `parent`.
    engine::Vector3 localPos{0.0f};
    /// Local rotation under `parent`, Euler angles in degrees.
    engine::Vector3 localRot{0.0f};
};

}  // namespace Kelmor_Game
