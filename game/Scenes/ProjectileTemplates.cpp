#include "game/Scenes/ProjectileTemplates.h"

#include <memory>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Colors.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Templates.h"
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
};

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
    auto& tip = root.AddComponent<engine::SphereCollider>(0.12f, engine::Vector3(0.55f, 0.0f, 0.0f));
    tip.SetIsTrigger(true);
    T& projectile = root.AddComponent<T>();
    projectile.rb = &body;
    projectile.collider = &tip;
    projectile.enemyMat = Shared().enemy;
    projectile.playerShake = Shake(1, 0.2f, 0.25f);
    projectile.enemyShake = Shake(0, 0.12f, 0.1f);
    return projectile;
}

engine::GameObject& BuildArrow() {
    Arrow& arrow = Projectile<Arrow>("Arrow");
    engine::GameObject& root = arrow.GetGameObject();
    arrow.renderer = &AddModel(root, Shared().shaft, Shared().player, engine::Vector3(0.0f));
    arrow.renderer->GetGameObject().GetTransform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    AddModel(arrow.renderer->GetGameObject(), Shared().head, Shared().steel, {0.0f, 0.0f, 0.6f});
    auto& trail = root.AddComponent<engine::TrailRenderer>();
    trail.time = 0.25f;
    arrow.trail = &trail;
    return root;
}

engine::GameObject& BuildAxe() {
    auto& axe = Projectile<Kelmor_Game::Gameplay::Axe>("Axe");
    engine::GameObject& root = axe.GetGameObject();
    axe.renderer = &AddModel(root, Shared().handle, Shared().wood, engine::Vector3(0.0f));
    AddModel(axe.renderer->GetGameObject(), Shared().blade, Shared().steel, {0.45f, 0.15f, 0.0f});
    axe.solidCollider = &root.AddComponent<engine::BoxCollider>(engine::Vector3(1.0f, 0.4f, 0.2f));
    axe.rotateSpeed = 720.0f;
    return root;
}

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
    engine::Templates::Register(std::string(DotName), BuildDot);
}

}  // namespace Scenes
