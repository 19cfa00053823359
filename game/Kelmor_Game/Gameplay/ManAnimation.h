#pragma once
#include <array>
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/routine/RoutineHandle.h"
#include "game/Kelmor_Game/Gameplay/ShieldPos.h"
#include "game/Template/Managers/InitObject.h"

namespace engine {
class AimConstraint;
class Animator;
}  // namespace engine

namespace Kelmor_Game {

class BulletSelector;
namespace Gameplay {
class Arrowman;
class Player_Bastion;
}  // namespace Gameplay

/// Drives an archer's figure: the aiming pose and angle, the bow draw, the shield between
/// hand and back, raised while the other side shoots.
class ManAnimation : public Template::Managers::InitObject {
public:
    static constexpr int AimLayer = 1;
    static constexpr int ShieldLayer = 3;
    static constexpr int UpperLayer = 4;
    static constexpr int DrawLayer = 6;

    /// Hangs the pose on the frame and on the crew's aim and shot; called once the archer has its crew.
    void Init();
    /// The aim pose, every frame.
    void UpdateObject() override;
    void StartAim();
    void SetAim(bool b);
    /// Nothing happens at the shot itself; the pose ends after the last shot.
    void StartShoot() {}
    /// The shield to the hand (at the crew's shot).
    void HandShied();
    /// The shield to the back (at the start of the crew's aim).
    void BackShied();
    /// Raises the shield while the opponent shoots, lowers it on the own turn.
    void SetShield();
    /// Marks the shield as working or broken.
    void SetShield(bool state);
    /// Stops the shield's running moves.
    void StopShield();
    /// The flinch of a hit that does not kill: "Hit" on the base and the upper-body layers.
    static void PlayHit(engine::Animator& controller);
    /// Raises layer `id` to full weight by 3 per second.
    void OnStartAim(int id);
    /// Lowers layer `id` to zero by 3 per second after 0.2 s.
    void OnShoot(int id);
    bool IsBack() const { return isBackShoot; }
    Gameplay::Arrowman* GetMan() const;
    bool IsAnim() const { return isAnim; }

    engine::Handle<Gameplay::Arrowman> arrowMan;
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::AimConstraint> IKConstraint;
    /// The upper arms' turns: they take the part of the aim angle beyond the spine's reach.
    std::array<engine::Handle<engine::AimConstraint>, 2> armAims;
    /// How far the spine leans back (aiming up) and forward (aiming down), degrees.
    static constexpr float SpineLeansBack = 25.0f;
    static constexpr float SpineLeansForward = 25.0f;
    /// Per-degree factor of the aim offset while aiming.
    engine::Vector3 offcetVector{0.0f, 1.0f, 0.0f};
    /// Constant part of the aim offset while aiming.
    engine::Vector3 offcetAngle{0.0f};
    engine::Handle<engine::GameObject> shield;
    ShieldPos inHand;
    ShieldPos inSpine;
    bool haveShield = false;
    bool isBackShoot = false;
    bool shootWithShied = true;
    /// Current aim angle in degrees.
    float angle = 30.0f;
    engine::Handle<BulletSelector> selector;
    engine::Vector3 offcetAngleTime{0.0f};
    engine::Vector3 offcetVectorTime{0.0f};
    engine::Handle<Gameplay::Player_Bastion> playerBastion;
    /// Phase of the repeating draw cycle.
    float shootAnimationWeight = 0.0f;

private:
    bool Dead() const;
    float TargetAngle() const;
    void EaseDraw(float frame);
    void BendForAim();
    void MoveShield(const ShieldPos& pose);
    bool OwnTurn() const;

    bool isAnim = false;
    bool inited = false;
    engine::RoutineHandle shieldMove;
};

}  // namespace Kelmor_Game
