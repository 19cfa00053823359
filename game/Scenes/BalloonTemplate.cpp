#include "game/Scenes/BalloonTemplate.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Colors.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Templates.h"
#include "game/Kelmor_Game/Baloon.h"
#include "game/Kelmor_Game/BaloonMove.h"
#include "game/Kelmor_Game/Bomb/BombExplosion.h"
#include "game/Kelmor_Game/Gameplay/Arrowman.h"
#include "game/Kelmor_Game/Gameplay/ArrowmanData.h"
#include "game/Kelmor_Game/Gameplay/Enemy_Bastion.h"
#include "game/Scenes/ArcherTemplate.h"
#include "game/Scenes/BalloonEnvelope.h"
#include "game/Scenes/ProjectileTemplates.h"

namespace Scenes::BalloonTemplate {

namespace {

using engine::Vector3;
using Kelmor_Game::Baloon;

constexpr float EnvelopeRadius = 2.0f;
/// The mouth under the envelope, the basket's top a rope's length below it.
constexpr float MouthY = -2.35f;
constexpr float BasketTop = MouthY - 1.1f;
constexpr Vector3 BasketSize{1.1f, 0.7f, 1.1f};
constexpr float ChargeRadius = 0.32f;
constexpr Vector3 ChargeAt{0.0f, BasketTop - 1.1f, 0.0f};
static_assert(ArcherFeet > BasketTop - BasketSize.y && ArcherFeet < BasketTop,
              "the archer stands in the basket");
constexpr float Mass = 30.0f;
/// Air resistance of the emptied cloth: it sinks at about 8 units a second.
constexpr float SinkDrag = 1.2f;
constexpr int TatterCount = 24;

struct Looks {
    std::shared_ptr<const engine::Mesh> envelope = std::make_shared<engine::Mesh>(BalloonEnvelope::Build(
        EnvelopeRadius, engine::Colors::FromHex("#C8332B"), engine::Colors::FromHex("#F2E2C4")));
    std::shared_ptr<const engine::Mesh> gondola = std::make_shared<engine::Mesh>(Gondola());
    std::shared_ptr<engine::Material> painted = std::make_shared<engine::Material>(engine::Color(1.0f));

    /// Mouth, ropes, basket and the charge hanging under it, painted in their vertex colours.
    static engine::Mesh Gondola() {
        const engine::Color rope = engine::Colors::FromHex("#E8D9B0");
        const engine::Color wicker = engine::Colors::FromHex("#8A5A2B");
        const engine::Color rim = engine::Colors::FromHex("#5C3A1A");
        const engine::Color iron = engine::Colors::FromHex("#2B2B2E");
        const engine::Color spark = engine::Colors::FromHex("#FFB21E");
        const engine::Mesh ropeMesh = engine::Primitives::Box({0.05f, 1.0f, 0.05f});
        engine::MeshBuilder builder;
        builder.Add(engine::Primitives::Cylinder(0.38f, 0.25f, 12),
                    engine::MeshBuilder::Placement({0.0f, MouthY, 0.0f}), rim);
        for (const float x : {-1.0f, 1.0f}) {
            for (const float z : {-1.0f, 1.0f}) {
                // From the mouth out to the basket's corners.
                const Vector3 top{0.3f * x, MouthY, 0.3f * z};
                const Vector3 bottom{0.5f * x, BasketTop, 0.5f * z};
                const Vector3 along = bottom - top;
                const engine::Quaternion turn =
                    engine::math::FromToRotation(Vector3(0.0f, -1.0f, 0.0f), along);
                builder.Add(ropeMesh,
                            engine::MeshBuilder::Placement((top + bottom) * 0.5f, turn,
                                                           {1.0f, glm::length(along), 1.0f}),
                            rope);
            }
        }
        builder.Add(engine::Primitives::Box(BasketSize),
                    engine::MeshBuilder::Placement({0.0f, BasketTop - BasketSize.y * 0.5f, 0.0f}), wicker);
        builder.Add(engine::Primitives::Box({1.22f, 0.12f, 1.22f}),
                    engine::MeshBuilder::Placement({0.0f, BasketTop, 0.0f}), rim);
        builder.Add(engine::Primitives::Box({0.04f, 0.35f, 0.04f}),
                    engine::MeshBuilder::Placement({0.0f, ChargeAt.y + 0.45f, 0.0f}), rope);
        builder.Add(engine::Primitives::Sphere(ChargeRadius, 12, 8), engine::MeshBuilder::Placement(ChargeAt),
                    iron);
        builder.Add(engine::Primitives::Sphere(0.09f, 8, 6),
                    engine::MeshBuilder::Placement(ChargeAt + Vector3(0.2f, 0.22f, 0.0f)), spark);
        return builder.Build();
    }
};

const Looks& Shared() {
    static const Looks looks;
    return looks;
}

engine::GameObject& Child(engine::GameObject& parent, const char* name, Vector3 at) {
    engine::GameObject& child = engine::GameObject::Create(name);
    child.GetTransform().SetParent(&parent.GetTransform(), false);
    child.GetTransform().SetLocalPosition(at);
    return child;
}

engine::ParticleSystem& Burst(engine::GameObject& parent, const char* name, int count,
                              engine::FloatRange speed, engine::FloatRange size,
                              engine::ColorGradient colors) {
    engine::ParticleSystem& burst =
        Child(parent, name, Vector3(0.0f)).AddComponent<engine::ParticleSystem>(count);
    burst.looping = false;
    burst.rateOverTime = 0.0f;
    burst.duration = 1.2f;
    burst.startLifetime = engine::FloatRange(0.6f, 1.2f);
    burst.startSpeed = speed;
    burst.startSize = size;
    burst.colorOverLifetime = std::move(colors);
    burst.shape.kind = engine::ParticleShape::Kind::Sphere;
    burst.simulationSpace = engine::ParticleSimulationSpace::World;
    burst.bursts = {engine::ParticleBurst{0.0f, count, 1, 0.01f}};
    return burst;
}

/// The charge, with the bomb's blast where it goes off.
void AddCharge(Baloon& balloon, const BalloonSettings& settings) {
    engine::GameObject& node = Child(balloon.GetGameObject(), "Charge", ChargeAt);
    node.AddComponent<engine::SphereCollider>(ChargeRadius);
    auto& charge = node.AddComponent<Kelmor_Game::Bomb::BombExplosion>();
    charge.damageOnlyEnemy = true;
    charge.enemyOptions = settings.charge;
    charge.playerOptions = settings.charge;
    charge.shake.shakeLayer = 2;
    charge.shake.duration = 0.45f;
    charge.shake.strength = 0.6f;
    ProjectileTemplates::AddBlast(charge);
    balloon.explosion = &charge;
}

/// Torn cloth scattering where it lands; switched on there.
void AddTatters(Baloon& balloon) {
    const engine::Color cloth = engine::Colors::FromHex("#C8332B");
    engine::ParticleSystem& tatters =
        Burst(balloon.GetGameObject(), "Tatters", TatterCount, {2.0f, 5.0f}, {0.15f, 0.35f},
              engine::ColorGradient({{0.0f, cloth}, {1.0f, engine::Color(cloth.x, cloth.y, cloth.z, 0.0f)}}));
    tatters.gravityModifier = 0.5f;
    tatters.GetGameObject().SetActive(false);
    balloon.particles = &tatters.GetGameObject();
}

/// The archer standing in the basket, out of the way of its own balloon's body.
void AddArcher(Baloon& balloon, engine::Rigidbody& body, int level) {
    Kelmor_Game::Gameplay::ArrowmanData& archer = ArcherTemplate::Build(
        level, Scenes::Figures::Team::Enemy, {0.0f, BasketTop - BasketSize.y + 0.05f, 0.0f});
    engine::GameObject& figure = archer.GetGameObject();
    figure.GetTransform().SetParent(&balloon.GetTransform());
    // Nothing falls on him from above here: the crush trigger would only ride in the body.
    if (auto* crush = figure.GetComponent<engine::BoxCollider>()) crush->SetEnabled(false);
    // Sharing his bones' group, the sinking balloon does not fight the archer it carries.
    if (const auto* bone = figure.GetComponentInChildren<engine::Rigidbody>())
        body.SetSelfCollisionGroup(bone->SelfCollisionGroup());
    balloon.man = archer.man;
}

}  // namespace

Baloon& BuildOne(const BalloonSettings& settings) {
    engine::GameObject& root = engine::GameObject::Create("Enemy Balloon");
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.SetMass(Mass);
    body.SetDrag(SinkDrag);
    body.SetIsKinematic(true);
    body.SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    engine::GameObject& envelope = Child(root, "Envelope", Vector3(0.0f));
    auto& cloth = envelope.AddComponent<engine::MeshRenderer>(Shared().envelope, Shared().painted);
    // The blended copy is made now, so the first deflating frame makes nothing.
    cloth.SetBlendShapeWeight(0, 1.0f);
    cloth.MeshToDraw();
    cloth.SetBlendShapeWeight(0, 0.0f);
    envelope.AddComponent<engine::SphereCollider>(EnvelopeRadius);
    engine::GameObject& gondola = Child(root, "Gondola", Vector3(0.0f));
    gondola.AddComponent<engine::MeshRenderer>(Shared().gondola, Shared().painted);
    gondola.AddComponent<engine::BoxCollider>(BasketSize,
                                              Vector3(0.0f, BasketTop - BasketSize.y * 0.5f, 0.0f));
    auto& balloon = root.AddComponent<Baloon>();
    balloon.body = &body;
    balloon.baloon = &cloth;
    AddCharge(balloon, settings);
    AddTatters(balloon);
    AddArcher(balloon, body, settings.archer);
    return balloon;
}

void Register() {
    engine::Templates::Register(std::string(Name), []() -> engine::GameObject& {
        return BuildOne(BalloonSettings{}).GetGameObject();
    });
}

void Build(const std::vector<BalloonSettings>& balloons, Kelmor_Game::Gameplay::Enemy_Bastion& enemy) {
    engine::Transform* crew = enemy.persons.Get();
    if (balloons.empty() || !crew) return;
    const Vector3 foot = enemy.GetTransform().Position();
    for (const BalloonSettings& settings : balloons) {
        Baloon& balloon = BuildOne(settings);
        engine::Transform& node = balloon.GetTransform();
        node.SetPosition(foot + settings.position);
        // In the enemy's crew, so its archer shoots with the others.
        node.SetParent(crew);
        if (settings.time <= 0.0f) continue;
        engine::GameObject& destination = engine::GameObject::Create("Balloon Destination");
        destination.GetTransform().SetParent(crew, false);
        destination.GetTransform().SetPosition(foot + settings.destination);
        auto& move = balloon.GetGameObject().AddComponent<Kelmor_Game::BaloonMove>();
        move.point = &destination.GetTransform();
        move.time = settings.time;
    }
}

}  // namespace Scenes::BalloonTemplate
