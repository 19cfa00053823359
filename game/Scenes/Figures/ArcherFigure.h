#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/anim/AimConstraint.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/HitReaction.h"
#include "engine/anim/Rig.h"
#include "engine/figures/FigurePose.h"
#include "engine/figures/Humanoid.h"
#include "engine/figures/HumanoidBody.h"
#include "game/Scenes/Figures/ArcherLook.h"

namespace Scenes::Figures {

/// What the archer builder made, for the game's components to take over.
struct ArcherParts {
    engine::GameObject* root = nullptr;
    engine::Animator* animator = nullptr;
    engine::figures::HumanoidBones bones;
    /// The bow in the left hand, its own draw animation ("Draw") and the nock, where an
    /// arrow sits (its forward is the shot's direction once drawn).
    engine::Transform* bow = nullptr;
    engine::Animation* bowAnimation = nullptr;
    engine::Transform* nock = nullptr;
    /// The procedural aim: a rig on the root and an aim constraint on the spine. Battle
    /// archers drive its offset (no target): offset x turns the upper body about its
    /// side axis, negative aiming higher. Boss-battle shooters aim it at `aimTarget`.
    engine::Rig* rig = nullptr;
    engine::AimConstraint* aim = nullptr;
    /// On the upper arms, turning about the spine's side axis: they raise or lower the bow by
    /// the part of a steep aim the spine does not bend.
    std::array<engine::AimConstraint*, 2> armAims{};
    engine::Transform* aimTarget = nullptr;
    engine::HitReaction* hitReaction = nullptr;
    /// The object tagged "Head" on the head bone, with the head's collider.
    engine::GameObject* headCollider = nullptr;
    /// A kinematic body per main bone and the ragdoll that joins them when they go limp.
    engine::figures::HumanoidBody body;
    /// Gear as separate objects, each with its own renderer, or nullptr when the level has none.
    engine::GameObject* helmet = nullptr;
    engine::GameObject* armour = nullptr;
    engine::GameObject* shield = nullptr;
    /// Breakable gear, front piece first (shield, helmet, armour).
    std::vector<engine::GameObject*> wear;
    /// The shield's poses in the hand and on the back.
    engine::figures::FigurePose shieldInHand;
    engine::figures::FigurePose shieldOnBack;
    /// Every renderer of the figure (for colour fades). All figures share one white
    /// material and copies of a look share meshes: recolour one figure through its
    /// renderers' property blocks.
    std::vector<engine::MeshRenderer*> renderers;
};

/// Builds archers: a humanoid with a bow, a quiver and gear by level, an animator with
/// the archer controller, the bow's own draw animation, an aim rig and a hit reaction.
class ArcherFigure {
public:
    enum class Role { Battle, Rider, BossBattle };

    /// A new archer facing +Z with its feet at the origin of its root object.
    static ArcherParts Build(const ArcherLook& look, Role role = Role::Battle, std::string name = "Archer");
};

}  // namespace Scenes::Figures
