#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/physics/Rigidbody.h"

namespace Kelmor_Game {

/// One layer of a destructible structure: the bodies of its pieces, kinematic until the
/// layer is knocked loose.
struct DestroyableLayers {
    /// The pieces of the layer; an empty handle is a piece that is gone.
    std::vector<engine::Handle<engine::Rigidbody>> rigidbodies;
};

}  // namespace Kelmor_Game
