#pragma once
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"

namespace engine {
class MeshRenderer;
}

namespace Scenes::Figures {

/// What the chest builder made.
struct ChestParts {
    engine::GameObject* root = nullptr;
    /// States "ChestRotate" (the idle: it turns slowly and floats) and
    /// "ChestCustomNonRot" (it faces front, hops and throws its lid open).
    engine::Animator* animator = nullptr;
    engine::Transform* body = nullptr;
    engine::Transform* lid = nullptr;
    engine::MeshRenderer* renderer = nullptr;
};

/// Builds the key chests of the chest room: wood with metal bands, coins inside.
class ChestFigure {
public:
    static ChestParts Build();
    static std::shared_ptr<const engine::AnimatorController> Controller();
};

}  // namespace Scenes::Figures
