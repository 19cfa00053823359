#include "game/Scenes/KeyBalloonTemplate.h"

#include <memory>
#include <string>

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
#include "game/Kelmor_Game/Keys/BaloonKey.h"
#include "game/Scenes/BalloonEnvelope.h"

namespace Scenes::KeyBalloonTemplate {

namespace {

using engine::MeshBuilder;
using engine::Vector3;

constexpr float EnvelopeRadius = 1.0f;
constexpr Vector3 KeyAt{0.0f, -2.55f, 0.0f};
/// The key hangs large, to read at phone size from across the field.
constexpr float KeySize = 1.6f;
constexpr int SparkleCount = 30;

engine::Mesh KeyMesh() {
    const engine::Color gold = engine::Colors::FromHex("#FFC93C");
    const engine::Color shade = engine::Colors::FromHex("#C98E12");
    // The bow faces the camera, which looks along the depth.
    const engine::Quaternion upright = glm::angleAxis(engine::math::Pi * 0.5f, Vector3(1.0f, 0.0f, 0.0f));
    MeshBuilder builder;
    builder.Add(engine::Primitives::Ring(0.22f, 0.07f, 16, 6),
                MeshBuilder::Placement({0.0f, 0.38f, 0.0f}, upright), gold);
    builder.Add(engine::Primitives::Box({0.1f, 0.8f, 0.1f}), MeshBuilder::Placement({0.0f, -0.2f, 0.0f}),
                gold);
    builder.Add(engine::Primitives::Box({0.22f, 0.08f, 0.1f}), MeshBuilder::Placement({0.14f, -0.5f, 0.0f}),
                shade);
    builder.Add(engine::Primitives::Box({0.16f, 0.08f, 0.1f}), MeshBuilder::Placement({0.11f, -0.32f, 0.0f}),
                shade);
    return builder.Build();
}

engine::Mesh StringMesh() {
    MeshBuilder builder;
    builder.Add(engine::Primitives::Cylinder(0.16f, 0.14f, 10), MeshBuilder::Placement({0.0f, -1.18f, 0.0f}),
                engine::Colors::FromHex("#2F6FA8"));
    builder.Add(engine::Primitives::Box({0.04f, 0.6f, 0.04f}), MeshBuilder::Placement({0.0f, -1.5f, 0.0f}),
                engine::Colors::FromHex("#F4EFE2"));
    return builder.Build();
}

struct Looks {
    std::shared_ptr<const engine::Mesh> envelope = std::make_shared<engine::Mesh>(BalloonEnvelope::Build(
        EnvelopeRadius, engine::Colors::FromHex("#4FA3E0"), engine::Colors::FromHex("#FFFFFF")));
    std::shared_ptr<const engine::Mesh> string = std::make_shared<engine::Mesh>(StringMesh());
    std::shared_ptr<const engine::Mesh> key = std::make_shared<engine::Mesh>(KeyMesh());
    std::shared_ptr<engine::Material> painted = std::make_shared<engine::Material>(engine::Color(1.0f));
};

const Looks& Shared() {
    static const Looks looks;
    return looks;
}

engine::GameObject& Child(engine::Transform& parent, const char* name, Vector3 at) {
    engine::GameObject& child = engine::GameObject::Create(name);
    child.GetTransform().SetParent(&parent, false);
    child.GetTransform().SetLocalPosition(at);
    return child;
}

engine::GameObject& Sparkles(engine::Transform& parent) {
    engine::GameObject& node = Child(parent, "Key Sparkles", KeyAt);
    auto& sparkles = node.AddComponent<engine::ParticleSystem>(SparkleCount);
    sparkles.looping = false;
    sparkles.rateOverTime = 0.0f;
    sparkles.duration = 0.8f;
    sparkles.startLifetime = engine::FloatRange(0.4f, 0.8f);
    sparkles.startSpeed = engine::FloatRange(2.0f, 4.5f);
    sparkles.startSize = engine::FloatRange(0.12f, 0.25f);
    const engine::Color gold = engine::Colors::FromHex("#FFE27A");
    sparkles.colorOverLifetime =
        engine::ColorGradient({{0.0f, gold}, {1.0f, engine::Color(gold.x, gold.y, gold.z, 0.0f)}});
    sparkles.shape.kind = engine::ParticleShape::Kind::Sphere;
    sparkles.simulationSpace = engine::ParticleSimulationSpace::World;
    sparkles.bursts = {engine::ParticleBurst{0.0f, SparkleCount, 1, 0.01f}};
    node.SetActive(false);
    return node;
}

engine::GameObject& Build() {
    engine::GameObject& root = engine::GameObject::Create("Key Balloon");
    root.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    // One solid ball round the balloon and its key, reaching over the bob: arrows fly through
    // triggers, so only a solid one is touched by them.
    auto& hit = root.AddComponent<engine::SphereCollider>(1.8f, Vector3(0.0f, -1.0f, 0.0f));
    engine::GameObject& bob = Child(root.GetTransform(), "Bob", Vector3(0.0f));
    engine::GameObject& envelope = Child(bob.GetTransform(), "Envelope", Vector3(0.0f));
    envelope.AddComponent<engine::MeshRenderer>(Shared().envelope, Shared().painted);
    Child(bob.GetTransform(), "String", Vector3(0.0f))
        .AddComponent<engine::MeshRenderer>(Shared().string, Shared().painted);
    engine::GameObject& key = Child(bob.GetTransform(), "Key", KeyAt);
    key.GetTransform().SetLocalScale(engine::Vector3(KeySize));
    key.AddComponent<engine::MeshRenderer>(Shared().key, Shared().painted).castShadows = false;
    auto& balloonKey = root.AddComponent<Kelmor_Game::Keys::BaloonKey>();
    balloonKey.animator = &bob.GetTransform();
    balloonKey.collider = &hit;
    balloonKey.key = &key.GetTransform();
    balloonKey.baloon = &envelope.GetTransform();
    balloonKey.particles = &Sparkles(root.GetTransform());
    return root;
}

}  // namespace

void Register() {
    engine::Templates::Register(std::string(Name), Build);
}

}  // namespace Scenes::KeyBalloonTemplate
