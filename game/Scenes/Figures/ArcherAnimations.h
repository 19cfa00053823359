#pragma once
#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"

namespace Scenes::Figures {

/// The archers' animation controllers and the bow's own draw clip, built once and shared.
///
/// The battle controller has the int parameters "WeaponID" (0 bow, 1 axe, 2 spear) and
/// "Idle" (idle variant 0 or 1), the bool "BackShoot", and these layers:
///   0 Base: "Idle", "IdleAlt", "BackIdle", "Hit"
///   1 Aim: "Aim" (a thrower's pose when WeaponID is not 0), "AimThrow", "BackShoot"
///   2 Land: "Empty", "Land", "Falling", "Jumping"
///   3 Shield: "ShieldUp"            4 Upper: "Empty", "Hit", "BackShoot"
///   5 Celebrate: "Victory"          6 Draw: "Draw" (its weight is the draw)
///   7 Bomb: "BombAim" (the bomb held ready to throw)
/// Layers other than 0 and 4 start at weight 0.
class ArcherAnimations {
public:
    static constexpr int BaseLayer = 0;
    static constexpr int AimLayer = 1;
    static constexpr int LandLayer = 2;
    static constexpr int ShieldLayer = 3;
    static constexpr int UpperLayer = 4;
    static constexpr int CelebrateLayer = 5;
    static constexpr int DrawLayer = 6;
    static constexpr int BombLayer = 7;

    /// The battle controller of an archer on foot.
    static std::shared_ptr<const engine::AnimatorController> Battle();
    /// The same for a rider: the base layer sits in the saddle.
    static std::shared_ptr<const engine::AnimatorController> Rider();
    /// The boss-battle shooter: triggers "Aim", "Idle" and "Victory"; states "Idle",
    /// "Draw" (fires "StartAim" as the hand takes the string and "AimReady" at full
    /// draw), "Aiming", "Victory" and "Die" (a fall, for scrubbing along a throw).
    static std::shared_ptr<const engine::AnimatorController> BossBattle();
    /// The bow's own clip "Draw": limbs bend and the string comes back over 0.9 s.
    static std::shared_ptr<const engine::AnimationClip> BowDraw();
};

}  // namespace Scenes::Figures
