#pragma once
#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Graphic;

/// One graphic under a screen point.
struct RaycastResult {
    Graphic* graphic = nullptr;
    GameObject* gameObject = nullptr;
    /// Where the ray meets the graphic, in world space (screen pixels on screen canvases).
    Vector3 worldPosition{0.0f};
    /// Sorting order of its canvas.
    int sortingOrder = 0;
    /// Drawing position within the canvases (higher draws later, on top).
    int depth = 0;
};

}  // namespace engine
