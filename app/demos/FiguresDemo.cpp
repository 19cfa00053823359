// A showcase of the animated figures: archers of several levels idling, aiming and
// drawing, one falling as a ragdoll, a rider's horse walking a loop, a boss walking and
// striking, a key chest opening, and the map hero swinging on an outlined region.
#include <algorithm>
#include <cmath>
#include <memory>

#include "app/DemoScenes.h"
#include "engine/anim/AimConstraint.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Outline.h"
#include "engine/anim/PathFollower.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Colors.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "game/Scenes/Figures/ArcherAnimations.h"
#include "game/Scenes/Figures/ArcherFigure.h"
#include "game/Scenes/Figures/BossFigure.h"
#include "game/Scenes/Figures/ChestFigure.h"
#include "game/Scenes/Figures/HorseFigure.h"
#include "game/Scenes/Figures/MapFigure.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using Scenes::Figures::ArcherAnimations;

// Shared by the fog and the camera's background, so that distant ground fades towards the colour
// behind it.
constexpr Color Sky{0.64f, 0.8f, 0.93f, 1.0f};

/// Takes an archer through its volley again and again: rest, raise the bow, draw, loose.
class VolleyLoop : public engine::Behaviour {
public:
    // This pointer and aimConstraint must be set before the first Update, which uses both
    // unchecked; BuildArchers does so right after adding the component.
    engine::Animator* animator = nullptr;
    engine::AimConstraint* aimConstraint = nullptr;
    // Seconds added to the game time, so that archers with the same period stand at different
    // points of the volley.
    float offset = 0.0f;
    // Length of one volley in seconds; it divides the time in Update, so it must stay above zero.
    float period = 4.0f;
    /// How far up the archer aims, degrees.
    float elevation = 20.0f;

protected:
    void Update() override {
        // The place in the cycle, from 0 to just under 1. With offset 0.9 and period 4, a game
        // time of 5.1 gives 6.0, which wraps to 2.0, so t is 0.5.
        const float t = std::fmod(engine::Time::GameTime() + offset, period) / period;
        const auto ramp = [](float x, float a, float b) { return std::clamp((x - a) / (b - a), 0.0f, 1.0f); };
        // A rising ramp times a falling one gives a plateau. In a 4 second period the bow comes up
        // from 0.4 to 1.0 s, stays up until 3.2 s and is down again at 3.8 s.
        const float aim = ramp(t, 0.1f, 0.25f) * (1.0f - ramp(t, 0.8f, 0.95f));
        // The draw lies inside the aim's plateau: pulled from 1.2 to 2.4 s, held until 2.8 s, then
        // let go within 0.08 s so that the loose looks like a snap.
        const float draw = ramp(t, 0.3f, 0.6f) * (1.0f - ramp(t, 0.7f, 0.72f));
        animator->SetLayerWeight(ArcherAnimations::AimLayer, aim);
        animator->SetLayerWeight(ArcherAnimations::DrawLayer, draw);
        // The procedural aim raises the upper body over the clip, as a shot's angle would.
        aimConstraint->offset = Vector3(-elevation * aim, 0.0f, 0.0f);
    }
};

/// Lets an archer stand for a moment, then kills it: the animation stops and its bones
/// fall as a ragdoll, thrown back by the blow.
class DeathOnCue : public engine::Behaviour {
public:
    Scenes::Figures::ArcherParts archer;
    // Seconds to stand, counted from the first Update.
    float when = 0.5f;

protected:
    void Update() override {
        clock += engine::Time::DeltaTime();
        // The dead flag makes the blow land once; without it the impulse would be added again on
        // each later frame.
        if (dead || clock < when) return;
        dead = true;
        // The animator goes off first, so that the clip no longer poses bones that are about to
        // move as a ragdoll.
        archer.animator->SetEnabled(false);
        archer.body.ragdoll->SetLimp(true);
        for (engine::Rigidbody* bone : archer.body.bodies) {
            // Higher bones are hit harder, which tips the body over: a bone at height 0 gets 0.8,
            // one at 1.5 gets 1.4.
            const float strength = 0.8f + 0.4f * static_cast<float>(bone->GetTransform().Position().y);
            // An impulse changes speed by its size divided by the mass, so multiplying by the mass
            // gives light and heavy bones at one height the same push.
            bone->AddForce(Vector3(-0.6f, 1.2f, 2.2f) * strength * bone->Mass(), engine::ForceMode::Impulse);
        }
    }

private:
    float clock = 0.0f;
    bool dead = false;
};

/// Walks the boss forward, strikes when the walk is done, turns, and walks again.
class BossRoutine : public engine::Behaviour, public engine::AnimationEventReceiver {
public:
    engine::Animator* animator = nullptr;

    void OnAnimationEvent(const engine::AnimationEvent& event) override {
        // The end of the strike, not a timer, begins the turn. Setting turning to 0 starts the
        // count that Update carries on.
        if (event.functionName == "AttackEnd") {
            animator->SetTrigger("TurnRight");
            turning = 0.0f;
        }
    }

protected:
    void Start() override { animator->SetTrigger("Walk"); }
    void Update() override {
        walked += engine::Time::DeltaTime();
        // Despite its name, walked counts seconds. After 2.2 s the strike is triggered once, and
        // the jump to 1000 keeps the count outside this window until the turn resets it.
        if (walked > 2.2f && walked < 100.0f) {
            animator->SetTrigger("Attack");
            walked = 1000.0f;
        }
        // A negative value means that no turn is under way. The turn gets 2.2 s, then the walk
        // starts again and both counters go back to their first state.
        if (turning >= 0.0f) {
            turning += engine::Time::DeltaTime();
            if (turning > 2.2f) {
                animator->SetTrigger("Walk");
                turning = -1.0f;
                walked = 0.0f;
            }
        }
    }

private:
    float walked = 0.0f;
    float turning = -1.0f;
};

/// Lets a chest idle, then opens it, and closes it again for the next round.
class ChestRoutine : public engine::Behaviour {
public:
    engine::Animator* animator = nullptr;

protected:
    void Start() override { animator->Play("ChestRotate"); }
    void Update() override {
        clock += engine::Time::DeltaTime();
        // The flag lets the opening clip start once per round; otherwise Play would be called on
        // each frame after 0.4 s.
        if (clock > 0.4f && !opened) {
            animator->Play("ChestCustomNonRot");
            opened = true;
        }
        // A round lasts 5 s. Flag and clock are reset together, so the next round runs like the
        // first.
        if (clock > 5.0f) {
            animator->Play("ChestRotate");
            opened = false;
            clock = 0.0f;
        }
    }

private:
    float clock = 0.0f;
    bool opened = false;
};

void BuildStage() {
    engine::RenderSettings::SetFog(true);
    engine::RenderSettings::SetFogColor(Sky);
    // The row of archers is about 11 units from the camera and stays clear of the fog, while the
    // boss, at about 24, is already inside its range.
    engine::RenderSettings::SetFogStartDistance(18.0f);
    engine::RenderSettings::SetFogEndDistance(60.0f);
    engine::RenderSettings::SetAmbientLight({0.5f, 0.52f, 0.6f, 1.0f});
    engine::QualitySettings::SetQualityLevel("High");
    engine::QualitySettings::SetShadowDistance(40.0f);

    GameObject& sun = GameObject::Create("Sun");
    sun.GetTransform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    auto& light = sun.AddComponent<engine::Light>();
    light.intensity = 1.1f;
    light.shadows = engine::LightShadows::Soft;

    GameObject& eye = GameObject::Create("Main Camera");
    eye.SetTag("MainCamera");
    eye.GetTransform().SetPosition({0.0f, 5.6f, -9.5f});
    eye.GetTransform().LookAt({0.0f, 1.7f, 5.5f});
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.fieldOfView = 50.0f;
    camera.backgroundColor = Sky;

    GameObject& ground = GameObject::Create("Ground");
    ground
        .AddComponent<engine::MeshRenderer>(
            std::make_shared<engine::Mesh>(engine::Primitives::Plane({80.0f, 80.0f}, 4)),
            std::make_shared<engine::Material>(engine::Colors::FromHex("#86B85E")))
        .castShadows = false;
    // The box is 1 thick and centred at -0.5, so its top lies at height 0, level with the drawn
    // plane, and the falling archer lands on what is seen.
    ground.AddComponent<engine::BoxCollider>(Vector3(80.0f, 1.0f, 80.0f), Vector3(0.0f, -0.5f, 0.0f));
}

void BuildArchers() {
    const int levels[] = {1, 3, 5, 7, 10};
    for (int i = 0; i < 5; ++i) {
        const auto team = i % 2 == 0 ? Scenes::Figures::Team::Player : Scenes::Figures::Team::Enemy;
        Scenes::Figures::ArcherParts archer = Scenes::Figures::ArcherFigure::Build({team, levels[i]});
        archer.root->GetTransform().SetPosition({-2.1f + 1.05f * static_cast<float>(i), 0.0f, 0.0f});
        archer.root->GetTransform().SetEulerAngles({0.0f, 180.0f + (i % 2 == 0 ? 40.0f : -40.0f), 0.0f});
        auto& loop = archer.root->AddComponent<VolleyLoop>();
        loop.animator = archer.animator;
        loop.aimConstraint = archer.aim;
        loop.elevation = 8.0f * static_cast<float>(i);
        loop.offset = 0.9f * static_cast<float>(i);
        archer.animator->SetInteger("Idle", i % 2);
        if (archer.shield) {
            // Shields go on the back while the bow is in use.
            const engine::figures::FigurePose& back = archer.shieldOnBack;
            archer.shield->GetTransform().SetParent(back.parent, false);
            archer.shield->GetTransform().SetLocalPosition(back.localPosition);
            archer.shield->GetTransform().SetLocalRotation(back.localRotation);
        }
    }
}

void BuildFallingArcher() {
    const Scenes::Figures::ArcherParts archer = Scenes::Figures::ArcherFigure::Build(
        {Scenes::Figures::Team::Enemy, 6}, Scenes::Figures::ArcherFigure::Role::Battle, "Fallen");
    archer.root->GetTransform().SetPosition({2.3f, 0.0f, 2.4f});
    archer.root->GetTransform().SetEulerAngles({0.0f, 200.0f, 0.0f});
    archer.root->AddComponent<DeathOnCue>().archer = archer;
}

void BuildHorse() {
    Scenes::Figures::HorseParts horse = Scenes::Figures::HorseFigure::Build(Scenes::Figures::Team::Enemy, 4);
    horse.animator->SetBool("Walk", true);
    auto& walk = horse.root->AddComponent<engine::PathFollower>();
    walk.path.SetPoints(
        {{0.6f, 0.0f, 4.0f}, {2.2f, 0.0f, 3.2f}, {3.4f, 0.0f, 4.6f}, {2.4f, 0.0f, 6.2f}, {0.8f, 0.0f, 5.8f}},
        engine::Path::Kind::CatmullRom, true);
    walk.speed = 1.3f;
    walk.endMode = engine::PathFollower::EndMode::Loop;
    walk.distance = 3.0f;
    walk.Place();
}

void BuildBoss() {
    Scenes::Figures::BossParts boss = Scenes::Figures::BossFigure::Build(2);
    boss.root->GetTransform().SetPosition({-1.2f, 0.0f, 13.5f});
    boss.root->GetTransform().SetEulerAngles({0.0f, 200.0f, 0.0f});
    boss.character->GetGameObject().AddComponent<BossRoutine>().animator = boss.animator;
}

void BuildChestAndHero() {
    Scenes::Figures::ChestParts chest = Scenes::Figures::ChestFigure::Build();
    chest.root->GetTransform().SetPosition({-1.9f, 0.0f, 2.8f});
    chest.root->GetTransform().SetEulerAngles({0.0f, 160.0f, 0.0f});
    chest.root->AddComponent<ChestRoutine>().animator = chest.animator;

    Scenes::Figures::MapFigureParts hero = Scenes::Figures::MapFigure::BuildHero();
    hero.root->GetTransform().SetPosition({-0.6f, 0.0f, 5.5f});
    hero.root->GetTransform().SetEulerAngles({0.0f, 150.0f, 0.0f});
    hero.animator->SetInteger("animInt", 2);

    // The hero stands on a map region, picked out by its outline.
    GameObject& region = GameObject::Create("Region");
    region.GetTransform().SetPosition({-0.6f, 0.05f, 5.5f});
    region.AddComponent<engine::MeshRenderer>(
        std::make_shared<engine::Mesh>(engine::Primitives::Cylinder(1.0f, 0.1f, 6)),
        std::make_shared<engine::Material>(engine::Colors::FromHex("#D9C27A")));
    auto& outline = region.AddComponent<engine::Outline>();
    outline.color = engine::Colors::FromHex("#FFF4A0");
    outline.width = 0.08f;
    outline.Refresh();
}

// Initialising this constant registers the scene as the program starts; nothing is built until the
// lambda is called.
const bool registered = DemoScenes::Add("FiguresDemo", [] {
    BuildStage();
    BuildArchers();
    BuildFallingArcher();
    BuildHorse();
    BuildBoss();
    BuildChestAndHero();
});

}  // namespace
