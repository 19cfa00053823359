#pragma once
#include "engine/core/Math.h"

namespace engine {

/// One corner of a mesh: where it is, which way it faces, its colour and texture coordinate.
struct Vertex {
    Vector3 position{0.0f};
    Vector3 normal{0.0f, 1.0f, 0.0f};
    Color color{1.0f};
    Vector2 uv{0.0f};
};

}  // namespace engine
