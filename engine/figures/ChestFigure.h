#pragma once
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"

namespace engine {
class MeshRenderer;
}

namespace engine::figures {

/// What the chest builder made.
struct ChestParts {
    GameObject* root = nullptr;
    /// States "ChestRotate" (the idle: it turns slowly and floats) and
    /// "ChestCustomNonRot" (it faces front, hops and throws its lid open).
    Animator* animator = nullptr;
    Transform* body = nullptr;
    Transform* lid = nullptr;
    MeshRenderer* renderer = nullptr;
};

/// Builds the key chests of the chest room: wood with metal bands, coins inside.
class ChestFigure {
public:
    static ChestParts Build();
    static std::shared_ptr<const AnimatorController> Controller();
};

}  // namespace engine::figures
