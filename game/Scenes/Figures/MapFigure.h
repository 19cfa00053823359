#pragma once
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/figures/Humanoid.h"

namespace Scenes::Figures {

/// What the map figure builder made.
struct MapFigureParts {
    engine::GameObject* root = nullptr;
    /// The animated model: its animator and the object its clip events go to.
    engine::GameObject* model = nullptr;
    engine::Animator* animator = nullptr;
    engine::figures::HumanoidBones bones;
    /// The weapon in the right hand (the hero's sword can be hidden).
    engine::GameObject* weapon = nullptr;
};

/// Builds the world map's hero and bosses. Both play one controller with the int
/// parameter "animInt": 0 idle, 1 walk, 2 attack (each swing fires the event
/// "MakeSwordAttack" as the blade lands), 3 the hero's victory or the boss's win pose,
/// 4 the boss's defeat (a fall that stays down).
class MapFigure {
public:
    /// The hero with a sword, facing +Z.
    static MapFigureParts BuildHero();
    /// A region's boss: larger, horned, with an axe; `region` varies its colours.
    static MapFigureParts BuildBoss(int region = 0);
    static std::shared_ptr<const engine::AnimatorController> Controller();
};

}  // namespace Scenes::Figures
