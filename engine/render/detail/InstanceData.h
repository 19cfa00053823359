#pragma once
#include "engine/core/Math.h"

namespace engine::detail {

/// What each instance of a batched mesh gets: where it is, its colour and how far
/// that colour is drawn grey.
struct InstanceData {
    Matrix4 model;
    Color color;
    float desaturation;
};

/// Attribute locations shared by the mesh shaders and the vertex arrays.
enum AttributeLocation : unsigned {
    PositionAttribute = 0,
    NormalAttribute = 1,
    ColorAttribute = 2,
    UvAttribute = 3,
    ModelAttribute = 4,  // four columns: 4 to 7
    InstanceColorAttribute = 8,
    InstanceDesaturationAttribute = 9,
};

}  // namespace engine::detail
