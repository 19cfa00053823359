#pragma once
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace engine::figures {

/// Where a piece of gear sits: its parent and its local placement there.
struct FigurePose {
    Transform* parent = nullptr;
    Vector3 localPosition{0.0f};
    Quaternion localRotation = math::Identity();
};

}  // namespace engine::figures
