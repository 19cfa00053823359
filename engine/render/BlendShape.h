#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// A target shape of a mesh, stored as per-vertex offsets from the base shape.
struct BlendShape {
    /// Name to find it by (Mesh::GetBlendShapeIndex).
    std::string name;
    /// Offsets of each vertex's position and normal at full weight.
    std::vector<Vector3> deltaPositions;
    std::vector<Vector3> deltaNormals;
};

}  // namespace engine
