#pragma once
#include <string_view>
#include <vector>

#include "engine/anim/PoseModifier.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/figures/Ragdoll.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/Template/Tweaks/Event.h"

namespace engine {
class Animator;
}

namespace Kelmor_Game {
class BastionMans;
class ManAnimation;
class BulletSelector;
}  // namespace Kelmor_Game

namespace Kelmor_Game::Gameplay {

class Arrow;
class ArrowmanData;

/// The figure of one archer: it launches the crew's projectiles, flinches when hurt and
/// falls as a ragdoll when it dies.
class Arrowman : public engine::Behaviour {
public:
    /// Every projectile leaves with this much more forward force than its volley's.
    static constexpr engine::Vector2 ThrowBoost{0.2f, 0.0f};
    /// Projectiles leave this far above the archer's feet.
    static constexpr engine::Vector3 LaunchHeight{0.0f, 2.0f, 0.0f};
    /// Weapon animation sets.
    enum class AnimationType : int { Bow = 0, Axe = 1, Spear = 2 };
    /// Most floor hits the probe keeps.
    static constexpr int FloorHits = 10;

    /// Finds its crew, bones and projectile choice; a second call does nothing.
    void Init();
    /// Init, when the archer initialises by itself.
    void AutoInit();
    /// Finds the body the archer stands on, if any.
    void GetFloor();
    /// The landing on the merge board: "Land" on layer 2, faded out after 1.5 s.
    void Fall();
    /// Raises `layer` to full weight by 5 per second, stopping the archer's running fades.
    void StartTransition(int layer);
    /// Plays state `name` on `layer`.
    void PlayAnim(int layer, std::string_view name);
    ArrowmanData* GetData() const;
    /// Launches one projectile of the crew's kind with `force` from 2 units above the archer;
    /// with a target it slides to the target's depth.
    Arrow* ThrowArrow(engine::Vector2 force, const engine::Transform* target, bool isEnemy);
    /// Kills the unit and lets it fall as a ragdoll pushed by `deathForce`; only once.
    void Death(engine::Vector2 deathForce);
    /// Death with the game data's event push.
    void Death();
    /// The hit flinch.
    void DamageAnim();
    /// Greys the figure out.
    void ChangeColor();
    /// Ends the aiming pose after the archer's last shot of a volley.
    void SetAimOff();
    /// The crew's selected bullet id (0 without a selector).
    int SelectedBullet() const;
    BastionMans* GetMans() const;
    bool IsDeath() const { return death; }
    bool Inited() const { return inited; }

    /// The ragdoll's bodies.
    std::vector<engine::Handle<engine::Rigidbody>> bones;
    /// What bends the bones after the animator (aim, hit reaction); off with the animator at death,
    /// since the limp bones are then the physics' to move.
    std::vector<engine::Handle<engine::PoseModifier>> poseModifiers;
    /// Effect switched on at death.
    engine::Handle<engine::GameObject> particles;
    /// The crew's projectile choice.
    engine::Handle<BulletSelector> bullets;
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::figures::Ragdoll> ragdollBody;
    engine::Handle<ArrowmanData> data;
    /// The animation driver among the children.
    engine::Handle<ManAnimation> manAnimations;
    /// Every renderer of the figure, greyed at death.
    std::vector<engine::Handle<engine::MeshRenderer>> renderers;
    /// Weapon animation set.
    AnimationType animations = AnimationType::Bow;
    /// What the archer stands on.
    engine::Handle<engine::Rigidbody> floor;
    /// Radius and length of the floor probe.
    float floorRadius = 1.0f;
    /// Initialised by its crew without being asked (player's archers on the board).
    bool autoInit = true;
    using InitListener = Template::Tweaks::Event<>::Listener;
    /// Raised when Init has found the crew.
    Template::Tweaks::Event<> OnInit;

protected:
    void LateUpdate() override;
    /// A heavy object falling into an initialised enemy archer crushes him.
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Handle<BastionMans> mans;
    bool colorChanged = false;
    bool death = false;
    bool inited = false;
};

}  // namespace Kelmor_Game::Gameplay
