#include "game/Scenes/SkinsStudioTemplate.h"

#include <memory>

#include "engine/figures/Parts.h"
#include "engine/render/Camera.h"
#include "engine/render/Colors.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/Kelmor_Game/UI/Skins/SkinsViewer.h"

namespace Scenes {

namespace {

using engine::figures::Node;

// The stand turns a full round in twelve seconds: lively on a card, calm in a list.
constexpr float TurnSpeed = 30.0f;
// The towers stand about six units tall and eight deep: the camera frames them whole.
const engine::Vector3 CameraAt{0.0f, 7.0f, -19.0f};
constexpr float CameraPitch = 15.0f;
constexpr float FieldOfView = 36.0f;
constexpr float FarPlane = 40.0f;
const engine::Color Backdrop = engine::Colors::FromHex("#2C3550");

}  // namespace

Kelmor_Game::UI::Skins::SkinsViewer& SkinsStudioTemplate::Build(engine::Vector3 origin) {
    engine::GameObject& studio = engine::GameObject::Create("Skins Studio");
    studio.GetTransform().SetPosition(origin);
    engine::GameObject& room = Node(studio.GetTransform(), "Studio Room", engine::Vector3(0.0f));
    engine::GameObject& floor = Node(room.GetTransform(), "Studio Floor", {0.0f, -0.15f, 0.0f});
    floor.AddComponent<engine::MeshRenderer>(
        std::make_shared<engine::Mesh>(engine::Primitives::Cylinder(7.5f, 0.3f, 32)),
        std::make_shared<engine::Material>(engine::Colors::FromHex("#4A5578")));
    engine::GameObject& holder = Node(room.GetTransform(), "Studio Stand", engine::Vector3(0.0f));
    engine::GameObject& lens = Node(studio.GetTransform(), "Studio Camera", CameraAt);
    lens.GetTransform().SetLocalEulerAngles({CameraPitch, 0.0f, 0.0f});
    auto& camera = lens.AddComponent<engine::Camera>();
    camera.fieldOfView = FieldOfView;
    camera.farClipPlane = FarPlane;
    camera.backgroundColor = Backdrop;
    camera.SetEnabled(false);
    auto& viewer = studio.AddComponent<Kelmor_Game::UI::Skins::SkinsViewer>();
    viewer.holder = &holder.GetTransform();
    viewer.camera = &camera;
    viewer.skinsPreview = &studio;
    viewer.rotateSpeed = TurnSpeed;
    // The stand and its floor wait, switched off, until the studio takes its first picture.
    room.SetActive(false);
    return viewer;
}

}  // namespace Scenes
