#pragma once
#include "engine/core/Math.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

namespace engine::detail {

/// One mesh renderer as a camera (or the shadow map) draws it this frame.
struct DrawItem {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Matrix4 model{1.0f};
    /// The material colour or the renderer's override.
    Color color{1.0f};
    /// How far the colour is drawn grey (0..1).
    float desaturation = 0.0f;
    /// Sorting: state for opaque items, distance for transparent ones.
    float distance = 0.0f;
};

/// True when two items can be drawn by one instanced call.
bool SameBatch(const DrawItem& a, const DrawItem& b);
/// Orders opaque items so that equal state sits together, near to far within it.
bool OpaqueOrder(const DrawItem& a, const DrawItem& b);
/// Orders transparent items from far to near.
bool TransparentOrder(const DrawItem& a, const DrawItem& b);

}  // namespace engine::detail
