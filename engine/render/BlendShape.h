#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// A target shape of a mesh, stored as per-vertex offsets from the base shape.
struct BlendShape {
    std::string name;
    std::vector<Vector3> deltaPositions;
    std::vector<Vector3> deltaNormals;
};

}  // namespace engine
