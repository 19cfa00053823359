#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/HitReaction.h"
#include "engine/figures/Humanoid.h"
#include "engine/figures/HumanoidBody.h"

namespace Scenes::Figures {

/// What the boss builder made.
struct BossParts {
    engine::GameObject* root = nullptr;
    /// The animated character node: its walk and turns move and rotate it (root motion).
    engine::Transform* character = nullptr;
    engine::Animator* animator = nullptr;
    engine::figures::HumanoidBones bones;
    engine::Transform* club = nullptr;
    engine::HitReaction* hitReaction = nullptr;
    /// Kinematic bone bodies with their colliders (head, hands, legs named), and the ragdoll.
    engine::figures::HumanoidBody body;
    /// The whole character's shape and body (kinematic, moved by the walk).
    engine::Collider* characterCollider = nullptr;
    engine::Rigidbody* characterBody = nullptr;
    /// The gear of each of the six skins (headgear and the like); only the chosen skin's is active.
    std::array<std::vector<engine::GameObject*>, 6> skins;
    std::vector<engine::MeshRenderer*> renderers;
};

/// Builds the giant of the boss battles: a bulky humanoid with a club, about four and
/// a half units tall. Its controller has the triggers "Idle", "Walk", "TurnRight",
/// "TurnLeft", "Attack", "AttackV2", "AttackLeg", "HeadHit", "LeftHandHit",
/// "RightHandHit", "LeftLegHit", "RightLegHit" and the floats "WalkSpeed" (the walk's
/// rate), "LeftLegHitVariant" and "RightLegHitVariant" (0, 0.5 and 1 pick the leg-hit
/// variant). Its clips fire "Attack" at each blow's impact, "AttackEnd" when an attack
/// is over, "StepDown" on the walk's footfalls, "TurnStepDown" on the turns' footfalls
/// and "HitFinished" when a flinch is over.
class BossFigure {
public:
    /// A boss in skin 0 to 5 (colours and gear); all six skins' gear is built, so the
    /// skin can be changed later by switching the sets in `skins`.
    static BossParts Build(int skin = 0);
    /// Shows the gear of `skin` and hides the others'.
    static void SetSkin(BossParts& boss, int skin);
    static std::shared_ptr<const engine::AnimatorController> Controller();
    /// Distance the walk carries the character per second at "WalkSpeed" 1, in its own units.
    static constexpr float WalkPace = 0.75f;
    /// Turn of the turn clips per second, degrees.
    static constexpr float TurnPace = 40.0f;
};

}  // namespace Scenes::Figures
