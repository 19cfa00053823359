#include "game/Scenes/Figures/ArcherAnimations.h"

#include "game/Scenes/Figures/detail/ArcherPoses.h"

namespace Scenes::Figures {

using namespace engine;
using namespace engine::figures;

using detail::ArcherPoses;
using Clip = std::shared_ptr<AnimationClip>;

namespace {

Clip Hold(const char* name, const Pose& pose) {
    return Keys(name, 1.0f, true, {{0.0f, pose}});
}

struct ArcherClips {
    Clip idle =
        Keys("Idle", 2.4f, true,
             {{0.0f, ArcherPoses::Stand()}, {1.2f, ArcherPoses::Breathe()}, {2.4f, ArcherPoses::Stand()}});
    Clip idleAlt = Keys("IdleAlt", 3.2f, true,
                        {{0.0f, ArcherPoses::LookAround(0.0f)},
                         {0.9f, ArcherPoses::LookAround(28.0f)},
                         {1.8f, ArcherPoses::LookAround(28.0f)},
                         {2.6f, ArcherPoses::LookAround(-12.0f)},
                         {3.2f, ArcherPoses::LookAround(0.0f)}});
    Clip backIdle = Keys("BackIdle", 2.4f, true,
                         {{0.0f, ArcherPoses::Stand().With(ArcherPoses::Kneel())},
                          {1.2f, ArcherPoses::Breathe().With(ArcherPoses::Kneel())},
                          {2.4f, ArcherPoses::Stand().With(ArcherPoses::Kneel())}});
    Clip hit = Keys("Hit", 0.45f, false,
                    {{0.0f, ArcherPoses::Stand()},
                     {0.08f, ArcherPoses::Stand().With(ArcherPoses::Recoil())},
                     {0.45f, ArcherPoses::Stand()}});
    // Over an aiming pose the flinch only rocks the hips, so the arms keep their aim.
    Clip upperHit = Keys("UpperHit", 0.45f, false,
                         {{0.0f, Pose{}.Turn("Hips", Vector3(0.0f))},
                          {0.08f, Pose{}.Turn("Hips", Vector3(-9.0f, 4.0f, 3.0f))},
                          {0.45f, Pose{}.Turn("Hips", Vector3(0.0f))}});
    Clip aim = Hold("Aim", ArcherPoses::Aim());
    Clip aimThrow = Hold("AimThrow", ArcherPoses::ThrowAim());
    Clip backShoot = Hold("BackShoot", ArcherPoses::Aim());
    Clip land = Keys("Land", 0.6f, false,
                     {{0.0f, ArcherPoses::Stand()},
                      {0.12f, ArcherPoses::Stand().With(ArcherPoses::Crouch())},
                      {0.6f, ArcherPoses::Stand()}});
    Clip falling = Keys("Falling", 0.6f, true,
                        {{0.0f, ArcherPoses::Flail(0.0f)},
                         {0.15f, ArcherPoses::Flail(1.57f)},
                         {0.3f, ArcherPoses::Flail(3.14f)},
                         {0.45f, ArcherPoses::Flail(4.71f)},
                         {0.6f, ArcherPoses::Flail(0.0f)}});
    Clip jumping = Keys("Jumping", 0.5f, true,
                        {{0.0f, ArcherPoses::Tuck()},
                         {0.25f, ArcherPoses::Tuck().With(ArcherPoses::ArmsUp(-10.0f))},
                         {0.5f, ArcherPoses::Tuck()}});
    Clip shieldUp = Hold("ShieldUp", ArcherPoses::RaiseShield());
    Clip victory = Keys("Victory", 0.8f, true,
                        {{0.0f, ArcherPoses::Stand().With(ArcherPoses::ArmsUp(0.0f))},
                         {0.2f, ArcherPoses::Crouch().With(ArcherPoses::ArmsUp(15.0f))},
                         {0.45f, ArcherPoses::Tuck().With(ArcherPoses::ArmsUp(-10.0f))},
                         {0.8f, ArcherPoses::Stand().With(ArcherPoses::ArmsUp(0.0f))}});
    Clip draw = Hold("Draw", ArcherPoses::FullDraw());
    Clip ride = Keys("Ride", 2.4f, true,
                     {{0.0f, ArcherPoses::Stand().With(ArcherPoses::Sit())},
                      {1.2f, ArcherPoses::Breathe().With(ArcherPoses::Sit())},
                      {2.4f, ArcherPoses::Stand().With(ArcherPoses::Sit())}});
    Clip bossDraw = MakeBossDraw();
    Clip aiming = Hold("Aiming", ArcherPoses::Stand().With(ArcherPoses::Aim()).With(ArcherPoses::FullDraw()));
    Clip die = Keys("Die", 1.0f, false,
                    {{0.0f, ArcherPoses::Stand().With(ArcherPoses::Recoil())},
                     {0.3f, ArcherPoses::Flail(1.0f).With(ArcherPoses::Recoil())},
                     {0.7f, ArcherPoses::Flail(3.0f)},
                     {1.0f, ArcherPoses::Flail(4.5f).With(ArcherPoses::Crouch())}});

    static Clip MakeBossDraw() {
        const Pose stand = ArcherPoses::Stand();
        const Pose aimed = stand.With(ArcherPoses::Aim());
        Clip clip = Keys("BossDraw", 1.0f, false,
                         {{0.0f, stand},
                          {0.35f, aimed},
                          {0.95f, aimed.With(ArcherPoses::FullDraw())},
                          {1.0f, aimed.With(ArcherPoses::FullDraw())}});
        clip->AddEvent(0.3f, "StartAim");
        clip->AddEvent(0.95f, "AimReady");
        return clip;
    }
};

const ArcherClips& Clips() {
    static const ArcherClips clips;
    return clips;
}

std::shared_ptr<AnimatorController> MakeBattle(bool riding) {
    const ArcherClips& c = Clips();
    auto controller = std::make_shared<AnimatorController>(riding ? "ArcherRider" : "Archer");
    controller->AddInt("WeaponID");
    controller->AddInt("Idle");
    controller->AddBool("BackShoot");

    const int base = controller->AddLayer("Base");
    const int idle = controller->AddState(base, "Idle", riding ? c.ride : c.idle);
    const int idleAlt = controller->AddState(base, "IdleAlt", riding ? c.ride : c.idleAlt);
    controller->AddState(base, "BackIdle", c.backIdle);
    const int hit = controller->AddState(base, "Hit", c.hit);
    // A bought archer jumps onto the board, then stands idle.
    const int jump = controller->AddState(base, "Jumping", c.jumping);
    controller->AddTransition(base, jump, idle, 0.15f).AfterExitTime(1.0f);
    controller->AddTransition(base, idle, idleAlt, 0.4f).When(AnimatorCondition::Equals("Idle", 1));
    controller->AddTransition(base, idleAlt, idle, 0.4f).When(AnimatorCondition::Equals("Idle", 0));
    controller->AddTransition(base, hit, idle, 0.15f).AfterExitTime(1.0f);

    const int aim = controller->AddLayer("Aim", 0.0f);
    const int bow = controller->AddState(aim, "Aim", c.aim);
    const int thrower = controller->AddState(aim, "AimThrow", c.aimThrow);
    controller->AddState(aim, "BackShoot", c.backShoot);
    controller->AddTransition(aim, bow, thrower, 0.2f).When(AnimatorCondition::NotEqual("WeaponID", 0));
    controller->AddTransition(aim, thrower, bow, 0.2f).When(AnimatorCondition::Equals("WeaponID", 0));

    const int land = controller->AddLayer("Land", 0.0f);
    const int landEmpty = controller->AddState(land, "Empty", nullptr);
    const int landing = controller->AddState(land, "Land", c.land);
    controller->AddState(land, "Falling", c.falling);
    controller->AddState(land, "Jumping", c.jumping);
    controller->AddTransition(land, landing, landEmpty, 0.1f).AfterExitTime(1.0f);

    const int shield = controller->AddLayer("Shield", 0.0f);
    controller->AddState(shield, "ShieldUp", c.shieldUp);

    const int upper = controller->AddLayer("Upper", 1.0f);
    const int upperEmpty = controller->AddState(upper, "Empty", nullptr);
    const int upperHit = controller->AddState(upper, "Hit", c.upperHit);
    controller->AddState(upper, "BackShoot", c.backShoot);
    controller->AddTransition(upper, upperHit, upperEmpty, 0.1f).AfterExitTime(1.0f);

    controller->AddState(controller->AddLayer("Celebrate", 0.0f), "Victory", c.victory);
    controller->AddState(controller->AddLayer("Draw", 0.0f), "Draw", c.draw);
    controller->AddState(controller->AddLayer("Bomb", 0.0f), "BombAim", c.aimThrow);
    return controller;
}

}  // namespace

std::shared_ptr<const AnimatorController> ArcherAnimations::Battle() {
    static const std::shared_ptr<const AnimatorController> controller = MakeBattle(false);
    return controller;
}

std::shared_ptr<const AnimatorController> ArcherAnimations::Rider() {
    static const std::shared_ptr<const AnimatorController> controller = MakeBattle(true);
    return controller;
}

std::shared_ptr<const AnimatorController> ArcherAnimations::BossBattle() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        const ArcherClips& c = Clips();
        auto made = std::make_shared<AnimatorController>("BossBattleArcher");
        made->AddTrigger("Aim");
        made->AddTrigger("Idle");
        made->AddTrigger("Victory");
        const int base = made->AddLayer("Base");
        const int idle = made->AddState(base, "Idle", c.idle);
        const int draw = made->AddState(base, "Draw", c.bossDraw);
        const int aiming = made->AddState(base, "Aiming", c.aiming);
        const int victory = made->AddState(base, "Victory", c.victory);
        made->AddState(base, "Die", c.die);
        made->AddTransition(base, AnimatorTransition::AnyState, draw, 0.15f)
            .When(AnimatorCondition::If("Aim"));
        made->AddTransition(base, AnimatorTransition::AnyState, idle, 0.3f)
            .When(AnimatorCondition::If("Idle"));
        made->AddTransition(base, AnimatorTransition::AnyState, victory, 0.2f)
            .When(AnimatorCondition::If("Victory"));
        made->AddTransition(base, draw, aiming, 0.05f).AfterExitTime(1.0f);
        return made;
    }();
    return controller;
}

std::shared_ptr<const AnimationClip> ArcherAnimations::BowDraw() {
    static const std::shared_ptr<const AnimationClip> clip = [] {
        auto made = std::make_shared<AnimationClip>("Draw", 0.9f, false);
        made->Track("BowUpper").Rotation(0.0f, Vector3(0.0f)).Rotation(0.9f, Vector3(-14.0f, 0.0f, 0.0f));
        made->Track("BowLower").Rotation(0.0f, Vector3(0.0f)).Rotation(0.9f, Vector3(14.0f, 0.0f, 0.0f));
        made->Track("BowNock").Position(0.0f, {0.0f, 0.0f, -0.05f}).Position(0.9f, {0.0f, 0.0f, -0.55f});
        return made;
    }();
    return clip;
}

}  // namespace Scenes::Figures
