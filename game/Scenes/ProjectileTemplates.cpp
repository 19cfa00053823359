#include "game/Scenes/ProjectileTemplates.h"

#include <memory>
#include <random>
#include <string>

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Colors.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Templates.h"
#include "game/Kelmor_Game/Bomb/BombExplosion.h"
#include "game/Kelmor_Game/Bomb/BombProjectile.h"
#include "game/Kelmor_Game/Bomb/BombRotator.h"
#include "game/Kelmor_Game/Gameplay/Arrow.h"
#include "game/Kelmor_Game/Gameplay/Axe.h"
#include "game/Kelmor_Game/Gameplay/BeeArrow.h"

namespace Scenes {

using Kelmor_Game::CameraShake;
using Kelmor_Game::Gameplay::Arrow;

namespace {

struct Looks {
    // Along z: an arrow's model node turns its forward onto the flight axis and spins about it.
    std::shared_ptr<const engine::Mesh> shaft =
        std::make_shared<engine::Mesh>(engine::Primitives::Box({0.06f, 0.06f, 1.1f}));
    std::shared_ptr<const engine::Mesh> head =
        std::make_shared<engine::Mesh>(engine::Primitives::Box({0.14f, 0.14f, 0.18f}));
    std::shared_ptr<const engine::Mesh> handle =
        std::make_shared<engine::Mesh>(engine::Primitives::Box({1.0f, 0.07f, 0.07f}));
    std::shared_ptr<const engine::Mesh> blade =
        std::make_shared<engine::Mesh>(engine::Primitives::Box({0.35f, 0.45f, 0.06f}));
    std::shared_ptr<const engine::Mesh> dot =
        std::make_shared<engine::Mesh>(engine::Primitives::Sphere(0.5f, 8, 6));
    std::shared_ptr<engine::Material> wood =
        std::make_shared<engine::Material>(engine::Colors::FromHex("#8A5A2B"));
    std::shared_ptr<engine::Material> steel =
        std::make_shared<engine::Material>(engine::Colors::FromHex("#C9CED6"));
    std::shared_ptr<engine::Material> player =
        std::make_shared<engine::Material>(engine::Colors::FromHex("#3E7BE0"));
    std::shared_ptr<engine::Material> enemy =
        std::make_shared<engine::Material>(engine::Colors::FromHex("#D8453A"));
    std::shared_ptr<engine::Material> white = std::make_shared<engine::Material>(engine::Colors::White);
    std::shared_ptr<const engine::Mesh> ball =
        std::make_shared<engine::Mesh>(engine::Primitives::Sphere(0.35f, 12, 9));
    std::shared_ptr<const engine::Mesh> fuse =
        std::make_shared<engine::Mesh>(engine::Primitives::Cylinder(0.05f, 0.22f, 6));
    std::shared_ptr<const engine::Mesh> spark =
        std::make_shared<engine::Mesh>(engine::Primitives::Sphere(0.07f, 6, 4));
    std::shared_ptr<engine::Material> iron =
        std::make_shared<engine::Material>(engine::Colors::FromHex("#23252B"));
    std::shared_ptr<engine::Material> cord =
        std::make_shared<engine::Material>(engine::Colors::FromHex("#C8A165"));
    std::shared_ptr<engine::Material> flame =
        std::make_shared<engine::Material>(engine::Colors::FromHex("#FFB21E"));
};

// Built on the first call, which comes from the first builder to run, and kept until the program
// ends. Clearing the templates does not release it.
const Looks& Shared() {
    static const Looks looks;
    return looks;
}

/// An impact shake: the enemy's projectiles shake harder, they land near the camera.
CameraShake::ShakeOptions Shake(int layer, float duration, float strength) {
    CameraShake::ShakeOptions options;
    options.shakeLayer = layer;
    options.duration = duration;
    options.strength = strength;
    return options;
}

// Hangs a mesh under `root` at the local offset `at`. The returned renderer gives access to the
// new child, which callers turn or use as the parent of further parts.
engine::MeshRenderer& AddModel(engine::GameObject& root, const std::shared_ptr<const engine::Mesh>& mesh,
                               const std::shared_ptr<engine::Material>& material, engine::Vector3 at) {
    engine::GameObject& part = engine::GameObject::Create("Model");
    part.GetTransform().SetParent(&root.GetTransform(), false);
    part.GetTransform().SetLocalPosition(at);
    engine::MeshRenderer& renderer = part.AddComponent<engine::MeshRenderer>(mesh, material);
    renderer.castShadows = false;
    return renderer;
}

/// The parts every projectile shares: a continuous body of mass 1 (so the impulse is the
/// launch velocity and the preview matches) and a trigger at its tip.
template <class T>
T& Projectile(const char* name) {
    engine::GameObject& root = engine::GameObject::Create(name);
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.SetMass(1.0f);
    body.SetCollisionDetection(engine::CollisionDetectionMode::Continuous);
    // The trigger is centred 0.55 along the root's +X, half of the shaft's 1.1 length, so it sits
    // on the front end of an arrow. If the shaft changes length, this offset has to follow.
    auto& tip = root.AddComponent<engine::SphereCollider>(0.12f, engine::Vector3(0.55f, 0.0f, 0.0f));
    tip.SetIsTrigger(true);
    T& projectile = root.AddComponent<T>();
    projectile.rb = &body;
    projectile.collider = &tip;
    // The model starts with the material its builder chose; this one is only handed over for the
    // component to use.
    projectile.enemyMat = Shared().enemy;
    projectile.playerShake = Shake(1, 0.2f, 0.25f);
    projectile.enemyShake = Shake(0, 0.12f, 0.1f);
    return projectile;
}

engine::GameObject& BuildArrow() {
    Arrow& arrow = Projectile<Arrow>("Arrow");
    engine::GameObject& root = arrow.GetGameObject();
    arrow.renderer = &AddModel(root, Shared().shaft, Shared().player, engine::Vector3(0.0f));
    // A quarter turn about Y takes the model's +Z to the root's +X, the side where the tip trigger
    // is.
    arrow.renderer->GetGameObject().GetTransform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    // The head is a child of the shaft and turns with it. In the shaft's space it spans z 0.51 to
    // 0.69, overlapping the shaft's end at 0.55, so no gap shows.
    AddModel(arrow.renderer->GetGameObject(), Shared().head, Shared().steel, {0.0f, 0.0f, 0.6f});
    auto& trail = root.AddComponent<engine::TrailRenderer>();
    trail.time = 0.25f;
    arrow.trail = &trail;
    return root;
}

engine::GameObject& BuildAxe() {
    auto& axe = Projectile<Kelmor_Game::Gameplay::Axe>("Axe");
    engine::GameObject& root = axe.GetGameObject();
    // The handle's mesh already lies along X, so it needs no turn like the arrow's. The blade
    // hangs from it and follows whatever rotation the handle gets.
    axe.renderer = &AddModel(root, Shared().handle, Shared().wood, engine::Vector3(0.0f));
    AddModel(axe.renderer->GetGameObject(), Shared().blade, Shared().steel, {0.45f, 0.15f, 0.0f});
    // A box over the length of the handle, in addition to the small trigger at the tip.
    axe.solidCollider = &root.AddComponent<engine::BoxCollider>(engine::Vector3(1.0f, 0.4f, 0.2f));
    axe.rotateSpeed = 720.0f;
    return root;
}

// Makes a particle system that emits nothing by itself: the rate is zero, it does not loop and it
// does not play on awake. Particles come only from the bursts its caller adds, once something
// plays it.
engine::ParticleSystem& AddParticles(engine::GameObject& parent, const char* name, int capacity) {
    engine::GameObject& object = engine::GameObject::Create(name);
    object.GetTransform().SetParent(&parent.GetTransform(), false);
    engine::ParticleSystem& system = object.AddComponent<engine::ParticleSystem>(capacity);
    system.playOnAwake = false;
    system.looping = false;
    system.rateOverTime = 0.0f;
    system.shape.kind = engine::ParticleShape::Kind::Sphere;
    return system;
}

engine::GameObject& BuildBeeArrow() {
    auto& bee = Projectile<Kelmor_Game::Gameplay::BeeArrow>("BeeArrow");
    engine::GameObject& root = bee.GetGameObject();
    bee.renderer = &AddModel(root, Shared().shaft, Shared().player, engine::Vector3(0.0f));
    bee.renderer->GetGameObject().GetTransform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    bee.arrowMeshParticles = &bee.renderer->GetGameObject();
    // One bee per projectile of the shot, and six sparks per bee when they burst.
    constexpr int MaxBees = 32;
    engine::ParticleSystem& swarm = AddParticles(root, "Swarm", MaxBees);
    swarm.duration = 10.0f;
    swarm.startLifetime = 10.0f;
    swarm.startSpeed = engine::FloatRange(0.2f, 0.6f);
    swarm.startSize = 0.14f;
    swarm.startColor =
        engine::ColorRange(engine::Colors::FromHex("#F2C230"), engine::Colors::FromHex("#3A2A10"));
    swarm.shape.radius = 0.35f;
    // A shot sets how many bees burst out; the slot for it exists from the start.
    swarm.bursts = {engine::ParticleBurst{0.0f, 1, 1, 0.01f}};
    engine::ParticleSystem& burst = AddParticles(root, "Bee Burst", 6 * MaxBees);
    burst.duration = 0.6f;
    burst.startLifetime = engine::FloatRange(0.3f, 0.6f);
    burst.startSpeed = engine::FloatRange(1.5f, 3.0f);
    burst.startSize = 0.1f;
    burst.startColor = engine::ColorRange(engine::Colors::FromHex("#F2C230"));
    burst.simulationSpace = engine::ParticleSimulationSpace::World;
    burst.bursts = {engine::ParticleBurst{0.0f, 6, 1, 0.01f}};
    swarm.AddSubEmitter(burst);
    swarm.GetGameObject().SetActive(false);
    burst.GetGameObject().SetActive(false);
    bee.arrowArroundParticles = &swarm;
    bee.subEmmiter = &burst;
    return root;
}

/// A one-shot burst of the blast, played where the bomb goes off.
engine::ParticleSystem& BlastBurst(engine::GameObject& parent, const char* name, int count,
                                   engine::FloatRange lifetime, engine::FloatRange speed,
                                   engine::FloatRange size, engine::ColorGradient colors) {
    engine::ParticleSystem& burst = AddParticles(parent, name, count);
    burst.duration = lifetime.max;
    burst.startLifetime = lifetime;
    burst.startSpeed = speed;
    burst.startSize = size;
    burst.colorOverLifetime = std::move(colors);
    burst.simulationSpace = engine::ParticleSimulationSpace::World;
    burst.bursts = {engine::ParticleBurst{0.0f, count, 1, 0.01f}};
    burst.GetGameObject().SetActive(false);
    return burst;
}

}  // namespace

void ProjectileTemplates::AddBlast(Kelmor_Game::Bomb::BombExplosion& charge) {
    engine::GameObject& root = charge.GetGameObject();
    const engine::Color hot = engine::Colors::FromHex("#FFF3B0");
    const engine::Color fire = engine::Colors::FromHex("#FF8A1E");
    const engine::Color soot = engine::Colors::FromHex("#5A5550");
    engine::ParticleSystem& flash =
        BlastBurst(root, "Blast Flash", 1, {0.14f, 0.14f}, {0.0f, 0.0f}, {4.5f, 4.5f},
                   engine::ColorGradient({{0.0f, hot}, {1.0f, fire}}));
    engine::ParticleSystem& fireball =
        BlastBurst(root, "Blast Fireball", 36, {0.25f, 0.55f}, {3.0f, 8.0f}, {0.7f, 1.4f},
                   engine::ColorGradient({{0.0f, hot}, {0.4f, fire}, {1.0f, soot}}));
    engine::ParticleSystem& smoke = BlastBurst(
        root, "Blast Smoke", 20, {0.9f, 1.5f}, {0.8f, 2.4f}, {1.3f, 2.4f},
        engine::ColorGradient({{0.0f, soot}, {1.0f, engine::Color(soot.x, soot.y, soot.z, 0.0f)}}));
    smoke.gravityModifier = -0.12f;
    for (engine::ParticleSystem* effect : {&flash, &fireball, &smoke}) charge.effects.emplace_back(effect);
}

namespace {

engine::GameObject& BuildBombBody() {
    auto& bomb = Projectile<Kelmor_Game::Bomb::BombProjectile>("Bomb");
    engine::GameObject& root = bomb.GetGameObject();
    // A round bomb lands with any side: its trigger is the whole ball.
    if (auto* tip = dynamic_cast<engine::SphereCollider*>(bomb.collider.Get())) {
        tip->SetCenter(engine::Vector3(0.0f));
        tip->SetRadius(0.35f);
    }
    bomb.renderer = &AddModel(root, Shared().ball, Shared().iron, engine::Vector3(0.0f));
    engine::GameObject& ball = bomb.renderer->GetGameObject();
    ball.AddComponent<Kelmor_Game::Bomb::BombRotator>();
    AddModel(ball, Shared().fuse, Shared().cord, {0.0f, 0.42f, 0.0f});
    AddModel(ball, Shared().spark, Shared().flame, {0.0f, 0.55f, 0.0f});
    bomb.model = &ball;
    auto& charge = root.AddComponent<Kelmor_Game::Bomb::BombExplosion>();
    charge.arrow = &bomb;
    charge.enemyOptions = {3.0f, 2.5f, 12.0f};
    charge.playerOptions = {3.0f, 2.0f, 10.0f};
    charge.shake = Shake(2, 0.45f, 0.6f);
    ProjectileTemplates::AddBlast(charge);
    bomb.explosion = &charge;
    return root;
}

engine::GameObject& BuildBomb() {
    // The blast's particle systems seed themselves from the game's random stream; a battle
    // must play the same whether or not its pool holds bombs, so the stream is left as found.
    const std::mt19937 stream = engine::Random::Generator();
    engine::GameObject& root = BuildBombBody();
    engine::Random::Generator() = stream;
    return root;
}

// Just a mesh without body or collider, so a preview dot cannot touch anything in flight.
engine::GameObject& BuildDot() {
    engine::GameObject& root = engine::GameObject::Create("Dot");
    root.AddComponent<engine::MeshRenderer>(Shared().dot, Shared().white).castShadows = false;
    return root;
}

}  // namespace

void ProjectileTemplates::Register() {
    engine::Templates::Register(std::string(ArrowName), BuildArrow);
    engine::Templates::Register(std::string(AxeName), BuildAxe);
    engine::Templates::Register(std::string(BeeArrowName), BuildBeeArrow);
    engine::Templates::Register(std::string(BombName), BuildBomb);
    engine::Templates::Register(std::string(DotName), BuildDot);
}

}  // namespace Scenes
