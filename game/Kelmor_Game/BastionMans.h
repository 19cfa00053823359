#pragma once
#include <array>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "game/Template/Managers/InitObject.h"
#include "game/Template/Tweaks/Event.h"

namespace Kelmor_Game::Gameplay {
class Arrow;
class Arrowman;
class Bastion;
}  // namespace Kelmor_Game::Gameplay

namespace Kelmor_Game {

/// A bastion's crew: its living archers and the volley they fire together. The volley ends,
/// and the turn passes, when the last projectile in flight has ended.
class BastionMans : public Template::Managers::InitObject {
public:
    using Arrow = Gameplay::Arrow;
    using Arrowman = Gameplay::Arrowman;

    /// Remembers the bastion on the same object.
    void StartObject() override;
    /// Collects the active archers below the crew, in scene order.
    void Init();
    /// Fires a volley with `force` at the crew `enemy`.
    void AllThrowArrowsStart(engine::Vector2 force, BastionMans& enemy);
    /// Listener of each projectile's end: passes the turn when the volley's last one ended.
    void RemoveFromThrowed(Arrow* ar);
    /// Takes a dead archer off the crew and checks for the end of the battle.
    void RemoveMan(Arrowman& man);
    /// Sets the chances of concentrated fire and of a shot that is not wild.
    void SetRandom(float rndOffcet, float ovrRndArrow);
    /// [arrowRandomOffcet, overrideRandomArrow].
    std::array<float, 2> GetOverrideOffcet() const { return {arrowRandomOffcet, overrideRandomArrow}; }
    Gameplay::Bastion* GetBastion() const;
    int GetMask() const { return arrowLayer; }
    /// The living archers.
    const std::vector<engine::Handle<Arrowman>>& arrowmans() const { return Arrowmans; }
    /// True when this crew belongs to the level's enemy bastion.
    bool IsEnemyCrew() const;

    std::vector<engine::Handle<Arrowman>> Arrowmans;
    /// Physics layer of this crew's projectiles.
    int arrowLayer = 10;
    /// Projectiles of the current volley still in flight.
    std::vector<engine::Handle<Arrow>> throwedArrows;
    /// Added to the volley force.
    engine::Vector2 forceOffcet{0.0f};
    /// Projectiles start from the x of the bastion's preview instead of the archer's.
    bool isAimShoot = false;
    float missingRandomChange = 0.5f;
    float arrowRandomOffcet = 0.75f;
    float overrideRandomArrow = 0.8f;
    float randomX = 1.0f;
    float randomY = 2.0f;
    float bombRandomOffcet = 0.75f;
    float BombOverrideRandom = 0.8f;
    float bombRandomX = 1.0f;
    float bombRandomY = 2.0f;
    /// Depth slide rate given to every projectile.
    float arrowSpeedSide = 5.0f;
    /// Half-width of the depth range of shots with overridden depth.
    float maxSide = 5.0f;
    /// The turn has been passed for this volley; cleared by the bastion's Init.
    bool isNextTurn = false;
    /// The battle camera follows this crew's projectiles.
    bool useCamera = true;
    Template::Tweaks::Event<> OnStartAim;
    Template::Tweaks::Event<> OnShoot;
    Template::Tweaks::Event<> OnManDeath;
    /// A projectile just launched and its bullet id.
    struct ThrownBullet {
        Arrow* arrow;
        int bulletID;
    };
    /// Raised for every projectile launched.
    Template::Tweaks::Event<ThrownBullet> OnThrowBullet;
    Template::Tweaks::Event<> OnFindMans;
    Template::Tweaks::Event<> OnAwake;
    /// The bastion on the same object.
    engine::Handle<Gameplay::Bastion> currentBastion;
    /// The projectile launched last by any archer of the crew.
    engine::Handle<Arrow> arrow;

private:
    /// The chance values one archer's shots use.
    struct Scatter {
        float arrowRandomOffcet;
        float overrideRandomArrow;
        float randomX;
        float randomY;
    };
    using Targets = std::vector<engine::Handle<engine::Transform>>;

    engine::Routine ThrowArrows(int i, engine::Vector2 force, engine::Handle<engine::Transform> nearMan,
                                Scatter scatter);
    Arrowman* ManAt(int i) const;
    /// One shot's launch by the rules of the untargeted, new-target and concentrated branches.
    Arrow* Shoot(Arrowman& man, engine::Vector2 force, Targets& targeted, bool nearMan, bool& overrideZ,
                 const Scatter& scatter);
    float UntargetedDepth(const Arrowman& man, const Targets& targeted, bool missing, bool wild) const;
    /// A node for one shot to fly from at `position`: one whose shot has left it, or a new one.
    engine::Transform& TakeShootHolder(const engine::Vector3& position);

    /// The enemy archers not yet aimed at in this volley, shared by every archer.
    Targets candidates;
    /// The nodes shots fly from, kept for the next volleys.
    Targets shootHolders;
};

}  // namespace Kelmor_Game
