#include "game/Scenes/CarcassTemplate.h"

#include <memory>

#include "engine/physics/BallJoint.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Colors.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/Kelmor_Game/Bomb/DeadAnimal.h"
#include "game/Kelmor_Game/Gameplay/Enemy_Bastion.h"

namespace Scenes::CarcassTemplate {

namespace {

using engine::Vector3;

struct Limb {
    const char* name;
    Vector3 size;
    Vector3 at;
    /// Where it hangs from the body, from the body's centre.
    Vector3 joint;
};

// An ox lying on its side: legs stretched out along the ground, the head to one end.
constexpr Vector3 BodySize{1.8f, 0.7f, 0.8f};
constexpr Limb Limbs[] = {
    {"Head", {0.6f, 0.45f, 0.4f}, {1.2f, 0.05f, 0.0f}, {0.9f, 0.05f, 0.0f}},
    {"Front Leg", {0.22f, 0.2f, 0.8f}, {0.6f, -0.2f, 0.75f}, {0.6f, -0.2f, 0.4f}},
    {"Front Leg", {0.22f, 0.2f, 0.8f}, {0.35f, -0.25f, 0.7f}, {0.35f, -0.25f, 0.4f}},
    {"Hind Leg", {0.25f, 0.22f, 0.85f}, {-0.6f, -0.2f, 0.75f}, {-0.6f, -0.2f, 0.4f}},
    {"Hind Leg", {0.25f, 0.22f, 0.85f}, {-0.35f, -0.25f, 0.7f}, {-0.35f, -0.25f, 0.4f}},
};
constexpr float BodyMass = 40.0f;
constexpr float LimbMass = 5.0f;

engine::Rigidbody& Part(engine::GameObject& object, Vector3 size, float mass,
                        const std::shared_ptr<engine::Material>& hide) {
    object.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(engine::Primitives::Box(size)),
                                              hide);
    auto& body = object.AddComponent<engine::Rigidbody>();
    body.SetMass(mass);
    body.SetIsKinematic(true);
    return body;
}

void BuildOne(const CarcassSettings& settings, Vector3 foot, const std::shared_ptr<engine::Material>& hide) {
    engine::GameObject& root = engine::GameObject::Create("Carcass");
    root.GetTransform().SetPosition(foot + settings.position + Vector3(0.0f, BodySize.y * 0.5f, 0.0f));
    root.GetTransform().SetEulerAngles({0.0f, settings.turn, 0.0f});
    auto& carcass = root.AddComponent<Kelmor_Game::Bomb::DeadAnimal>();
    // The body's collider stays on, so a blast's sweep finds the carcass.
    root.AddComponent<engine::BoxCollider>(BodySize);
    engine::Rigidbody& body = Part(root, BodySize, BodyMass, hide);
    carcass.bones.emplace_back(&body);
    for (const Limb& limb : Limbs) {
        engine::GameObject& part = engine::GameObject::Create(limb.name);
        part.GetTransform().SetParent(&root.GetTransform(), false);
        part.GetTransform().SetLocalPosition(limb.at);
        auto& collider = part.AddComponent<engine::BoxCollider>(limb.size);
        collider.SetEnabled(false);
        carcass.colliders.emplace_back(&collider);
        carcass.bones.emplace_back(&Part(part, limb.size, LimbMass, hide));
        part.AddComponent<engine::BallJoint>().Connect(body, root.GetTransform().TransformPoint(limb.joint));
    }
}

}  // namespace

void Build(const std::vector<CarcassSettings>& carcasses, const Kelmor_Game::Gameplay::Enemy_Bastion& enemy) {
    if (carcasses.empty()) return;
    const auto hide = std::make_shared<engine::Material>(engine::Colors::FromHex("#7A4E2D"));
    const Vector3 foot = enemy.GetTransform().Position();
    for (const CarcassSettings& settings : carcasses) BuildOne(settings, Vector3(foot.x, 0.0f, foot.z), hide);
}

}  // namespace Scenes::CarcassTemplate
