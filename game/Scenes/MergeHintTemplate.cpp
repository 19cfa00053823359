#include "game/Scenes/MergeHintTemplate.h"

#include <array>
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/Colors.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/Kelmor_Game/MergerTutorial.h"

namespace Scenes {

using engine::Vector3;

namespace {

constexpr std::array<const char*, 3> ArrowStates{"Arrow1", "Arrow2", "Arrow3"};
// Seconds of one bob of each arrow: the longer the arrow, the calmer its beat.
constexpr std::array<float, 3> BobSeconds{0.8f, 1.0f, 1.2f};
// The arrow's tail keeps clear of the first archer's head.
constexpr float TailGap = 0.35f;
constexpr float HeadLength = 0.9f;
constexpr float HeadRadius = 0.55f;
constexpr float ShaftWidth = 0.3f;
constexpr float Thickness = 0.16f;

std::shared_ptr<engine::Material> Unlit(const char* hex) {
    return std::make_shared<engine::Material>(engine::Colors::FromHex(hex), engine::Shading::Unlit);
}

/// A flat arrow lying along +Z from the origin, `length` long, its head at the far end.
engine::Mesh ArrowMesh(float length) {
    const float shaft = length - TailGap - HeadLength;
    const engine::Quaternion alongZ = glm::angleAxis(glm::radians(90.0f), engine::math::Right);
    engine::MeshBuilder builder;
    builder.Add(engine::Primitives::Box({ShaftWidth, Thickness, shaft}),
                engine::MeshBuilder::Placement({0.0f, 0.0f, TailGap + 0.5f * shaft}));
    builder.Add(engine::Primitives::Cone(HeadRadius, HeadLength, 16),
                engine::MeshBuilder::Placement({0.0f, 0.0f, length - 0.5f * HeadLength}, alongZ,
                                               {1.0f, 1.0f, Thickness / (2.0f * HeadRadius)}));
    return builder.Build();
}

/// Bobs the arrow's body forward along its length and back, a pulse towards the second archer.
std::shared_ptr<const engine::AnimationClip> BobClip(int index) {
    const float seconds = BobSeconds[static_cast<size_t>(index)];
    const float reach = 0.12f * MergeHintTemplate::ArrowLengths[index];
    auto clip =
        std::make_shared<engine::AnimationClip>(ArrowStates[static_cast<size_t>(index)], seconds, true);
    clip->Track("Lean/Body")
        .Position(0.0f, Vector3(0.0f))
        .Position(0.5f * seconds, {0.0f, 0.1f, reach})
        .Position(seconds, Vector3(0.0f));
    return clip;
}

std::shared_ptr<const engine::AnimatorController> ArrowController() {
    auto controller = std::make_shared<engine::AnimatorController>("Merge Hint Arrow");
    const int layer = controller->AddLayer("Base");
    for (int i = 0; i < 3; ++i) controller->AddState(layer, ArrowStates[static_cast<size_t>(i)], BobClip(i));
    return controller;
}

engine::Transform& HintArrow(engine::Transform& frame, int index,
                             const std::shared_ptr<const engine::AnimatorController>& controller) {
    engine::GameObject& arrow =
        engine::GameObject::Create("Merge Hint " + std::string(ArrowStates[static_cast<size_t>(index)]));
    arrow.GetTransform().SetParent(&frame, false);
    // The model leans left of the arrow's forward by the amount the hint turns it back.
    engine::GameObject& lean = engine::GameObject::Create("Lean");
    lean.GetTransform().SetParent(&arrow.GetTransform(), false);
    lean.GetTransform().SetLocalEulerAngles({0.0f, -Kelmor_Game::MergerTutorial::ModelLean, 0.0f});
    engine::GameObject& body = engine::GameObject::Create("Body");
    body.GetTransform().SetParent(&lean.GetTransform(), false);
    auto& renderer = body.AddComponent<engine::MeshRenderer>(
        std::make_shared<engine::Mesh>(ArrowMesh(MergeHintTemplate::ArrowLengths[index])), Unlit("#FFD23F"));
    renderer.castShadows = false;
    arrow.AddComponent<engine::Animator>().SetController(controller);
    arrow.SetActive(false);
    return arrow.GetTransform();
}

/// A pointing hand: the fingertip at the origin, the palm above and behind it.
engine::Transform& Pointer() {
    engine::MeshBuilder builder;
    // Leans the top of each part back towards -Z. The finger's centre lies half its 0.8 length
    // along that tilted axis, 0.4 * cos 25 = 0.36 up and 0.4 * sin 25 = 0.17 back, which puts the
    // fingertip at the origin.
    const engine::Quaternion tilt = glm::angleAxis(glm::radians(-25.0f), engine::math::Right);
    builder.Add(engine::Primitives::Capsule(0.13f, 0.8f),
                engine::MeshBuilder::Placement({0.0f, 0.36f, -0.17f}, tilt));
    builder.Add(engine::Primitives::Sphere(0.5f, 14, 10),
                engine::MeshBuilder::Placement({0.0f, 0.95f, -0.45f}, tilt, {0.62f, 0.55f, 0.7f}));
    builder.Add(engine::Primitives::Capsule(0.11f, 0.5f),
                engine::MeshBuilder::Placement({0.28f, 0.8f, -0.25f}, tilt));
    engine::GameObject& hand = engine::GameObject::Create("Merge Hint Pointer");
    hand.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(builder.Build()), Unlit("#FFFFFF"))
        .castShadows = false;
    hand.SetActive(false);
    return hand.GetTransform();
}

}  // namespace

// Each call creates a new set of objects and overwrites the pointers in `hint`, so a caller should
// check first whether the hint already has its arrows.
void MergeHintTemplate::Build(Kelmor_Game::MergerTutorial& hint) {
    engine::GameObject& frame = engine::GameObject::Create("Merge Hint");
    const auto controller = ArrowController();
    hint.frame = &frame.GetTransform();
    hint.arrow1 = &HintArrow(frame.GetTransform(), 0, controller);
    hint.arrow2 = &HintArrow(frame.GetTransform(), 1, controller);
    hint.arrow3 = &HintArrow(frame.GetTransform(), 2, controller);
    // Unlike the arrows, the hand gets no parent here, so moving the frame does not carry it
    // along.
    hint.point = &Pointer();
}

}  // namespace Scenes
