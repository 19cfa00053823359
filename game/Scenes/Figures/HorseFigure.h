#pragma once
#include <memory>
#include <optional>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "game/Scenes/Figures/ArcherFigure.h"
#include "game/Scenes/Figures/Team.h"

namespace Scenes::Figures {

/// What the horse builder made.
struct HorseParts {
    engine::GameObject* root = nullptr;
    /// Plays the horse controller: bool "Walk" switches between "Idle" and "Walk".
    engine::Animator* animator = nullptr;
    /// Where a rider sits.
    engine::Transform* saddle = nullptr;
    /// The horse's body renderer (for colour fades), and every renderer of the horse.
    engine::MeshRenderer* body = nullptr;
    std::vector<engine::MeshRenderer*> renderers;
    /// The rider, when one was asked for.
    std::optional<ArcherParts> rider;
};

/// Builds horses: a four-legged figure with a caparison in its side's colour, walking
/// on the spot (its object is moved by whoever leads it), optionally with a rider.
class HorseFigure {
public:
    /// A horse facing +Z with its hooves at its root's origin; `riderLevel` 0 for none.
    static HorseParts Build(Team team, int riderLevel = 0);
    /// The horse controller ("Walk" bool; states "Idle" and "Walk").
    static std::shared_ptr<const engine::AnimatorController> Controller();
};

}  // namespace Scenes::Figures
