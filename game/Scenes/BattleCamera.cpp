#include "game/Scenes/BattleCamera.h"

#include <cmath>

#include "engine/figures/Parts.h"
#include "engine/render/Camera.h"
#include "engine/render/Colors.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "game/Kelmor_Game/EnemyMarker.h"
#include "game/Kelmor_Game/SmoothLookAt.h"

namespace Scenes {

using BattleCamera::AimPlacement;
using Template::CameraFollow;

namespace {

// The crews' chests stand this high over their roofs.
constexpr float ChestHeight = 1.2f;
constexpr float AimFov = 60.0f;
// How far from the picture's middle (1 the edge) a crew may stand: clear of the edge and of the buttons.
constexpr float InPicture = 0.8f;
// The marker's tip floats this far over the enemy's chests, clear of their heads.
constexpr float MarkerHeight = 1.6f;
// The camera's lowest height and depth limits (CameraFollow) in the aiming view.
constexpr float LowestCamera = 9.0f;
constexpr float DeepestCamera = -8.0f;

/// The player's bastion stands at half the left camera limit.
float PlayerX(const LevelSettings& settings) {
    return settings.XMinCamera * 0.5f;
}

engine::Vector3 PlayerChest(const LevelSettings& settings) {
    return {PlayerX(settings), settings.battle.height + ChestHeight, 0.0f};
}

engine::Vector3 EnemyChest(const LevelSettings& settings) {
    return PlayerChest(settings) + engine::Vector3(settings.battle.distance, 0.0f, 0.0f);
}

/// Where `world` falls in the aiming view at the portrait shape: -1..1 across and up the picture.
engine::Vector2 InAimView(const AimPlacement& view, const engine::Vector3& world) {
    const engine::Vector3 seen = glm::inverse(engine::math::Euler(view.rot)) * (world - view.pos);
    if (seen.z <= 0.0f) return engine::Vector2(2.0f);
    const float half = std::tan(glm::radians(AimFov * 0.5f));
    return {seen.x / (seen.z * half * CameraFollow::DesignAspect), seen.y / (seen.z * half)};
}

bool Pictured(const AimPlacement& view, const engine::Vector3& world) {
    const engine::Vector2 at = InAimView(view, world);
    return std::abs(at.x) <= InPicture && std::abs(at.y) <= InPicture;
}

std::vector<CameraFollow::ModeData> Views(const LevelSettings& settings) {
    const float playerX = PlayerX(settings);
    CameraFollow::ModeData merge{.name = "Merge", .pos = {playerX, 15.0f, -8.0f}, .rot = {52.0f, 0.0f, 0.0f}};
    const AimPlacement aim = BattleCamera::AimView(settings);
    const engine::Vector3 aimView = aim.pos;
    // Back from the enemy's side within about two seconds, so the next aim follows the volley quickly.
    CameraFollow::ModeData player{
        .name = "Player", .pos = aimView, .rot = aim.rot, .speedAdd = 3.0f, .lookAdd = 2.0f};
    CameraFollow::ModeData arrow{
        .name = "Arrow", .offcet = {-5.0f, 3.0f, -0.5f}, .lookOffcet = {8.0f, -3.0f, 0.0f}, .speedAdd = 1.2f};
    CameraFollow::ModeData enemyArrow{
        .name = "EnemyArrow", .pos = aimView, .rot = {20.0f, 24.0f, 0.0f}, .offcet = {4.0f, 3.0f, 0.0f}};
    return {merge, player, arrow, enemyArrow};
}

/// Confetti shot up in front of the camera when the level is won.
engine::GameObject& Confetti(engine::GameObject& camera) {
    engine::GameObject& object = engine::GameObject::Create("Celebration Particles");
    object.GetTransform().SetParent(&camera.GetTransform(), false);
    object.GetTransform().SetLocalPosition({0.0f, -3.0f, 9.0f});
    object.GetTransform().SetLocalEulerAngles({-70.0f, 0.0f, 0.0f});
    auto& confetti = object.AddComponent<engine::ParticleSystem>();
    confetti.looping = false;
    confetti.duration = 2.5f;
    confetti.simulationSpace = engine::ParticleSimulationSpace::World;
    confetti.startLifetime = {2.0f, 3.2f};
    confetti.startSpeed = {7.0f, 12.0f};
    confetti.startSize = {0.18f, 0.34f};
    confetti.startColor = {engine::Colors::FromHex("#FFD23F"), engine::Colors::FromHex("#EE4266")};
    confetti.gravityModifier = 0.55f;
    confetti.rateOverTime = 30.0f;
    confetti.bursts = {{.time = 0.0f, .count = 90}, {.time = 0.6f, .count = 60}};
    confetti.shape = {.kind = engine::ParticleShape::Kind::Cone, .radius = 2.5f, .angle = 35.0f};
    return object;
}

/// The arrow over the enemy's crew while the player aims: dark against sky, sand and snow alike.
void EnemyMarker(const LevelSettings& settings) {
    engine::GameObject& marker = engine::GameObject::Create("Enemy Marker");
    marker.GetTransform().SetPosition(EnemyChest(settings) + engine::Vector3(0.0f, MarkerHeight, 0.0f));
    engine::GameObject& arrow = engine::GameObject::Create("Arrow");
    arrow.GetTransform().SetParent(&marker.GetTransform(), false);
    const engine::Color dark = engine::Colors::FromHex("#2B2D42");
    engine::MeshBuilder mesh;
    mesh.Add(engine::Primitives::Cone(1.3f, 2.0f, 12),
             engine::figures::At({0.0f, 1.0f, 0.0f}, {180.0f, 0.0f, 0.0f}), dark)
        .Add(engine::Primitives::Box({0.7f, 1.8f, 0.7f}), engine::figures::At({0.0f, 2.9f, 0.0f}), dark);
    engine::figures::Draw(arrow, mesh, std::make_shared<engine::Material>(engine::Colors::FromHex("#FFFFFF")))
        .castShadows = false;
    arrow.SetActive(false);
    marker.AddComponent<Kelmor_Game::EnemyMarker>().arrow = &arrow;
}

/// A level opens on the merge board: the camera starts where that view holds it.
void StandOnMergeView(CameraFollow& follow) {
    const CameraFollow::ModeData& merge = follow.cameras.front();
    engine::Transform& placed = follow.GetTransform();
    placed.SetPosition(merge.pos + merge.constantOffcet);
    placed.SetEulerAngles(merge.rot);
    // Every view but the player's eases to 10 degrees above the base field of view.
    if (engine::Camera* lens = follow.camera.Get()) lens->fieldOfView = follow.startFOV + 10.0f;
}

}  // namespace

BattleCamera::AimPlacement BattleCamera::AimView(const LevelSettings& settings) {
    const engine::Vector3 crew = PlayerChest(settings);
    const engine::Vector3 pos =
        engine::Vector3(PlayerX(settings), settings.battle.height, 0.0f) + settings.AimCameraOffset;
    // Halfway between the two crews as seen from the camera, so both are as far from the edges.
    const engine::Vector3 between = glm::normalize(crew - pos) + glm::normalize(EnemyChest(settings) - pos);
    engine::Vector3 rot = engine::math::EulerAngles(engine::math::LookRotation(between));
    rot.x -= settings.AimCameraLift;
    rot.z = 0.0f;
    return {pos, rot};
}

std::string BattleCamera::AimViewProblem(const LevelSettings& settings) {
    AimPlacement view = AimView(settings);
    // The level-wide camera offset moves the aiming view too.
    view.pos += settings.globalCameraOffcet;
    const bool inLimits = view.pos.x >= settings.XMinCamera && view.pos.x <= settings.XMaxCamera &&
                          view.pos.y >= settings.globalCameraOffcet.y + LowestCamera &&
                          view.pos.z >= DeepestCamera && view.pos.z <= 0.0f;
    if (!inLimits)
        return "puts the aiming camera outside the camera limits (x within XMinCamera..XMaxCamera, y at "
               "least 9 above globalCameraOffcet, z within -8..0)";
    if (!Pictured(view, EnemyChest(settings)))
        return "leaves the enemy's crew out of the aiming view on a portrait phone";
    if (!Pictured(view, PlayerChest(settings)))
        return "leaves the player's crew out of the aiming view on a portrait phone";
    return {};
}

CameraFollow& BattleCamera::Add(engine::GameObject& camera, const LevelSettings& settings) {
    CameraFollow& follow = camera.AddComponent<CameraFollow>();
    follow.camera = camera.GetComponent<engine::Camera>();
    follow.cameras = Views(settings);
    follow.particles = &Confetti(camera);
    follow.globalOffcet = settings.globalCameraOffcet;
    follow.startFOV = 60.0f;
    follow.addFOV = 12.0f;
    follow.addFovSpeed = 2.0f;
    follow.addLookUp = 12.0f;
    StandOnMergeView(follow);
    camera.AddComponent<Kelmor_Game::SmoothLookAt>().SetEnabled(false);
    EnemyMarker(settings);
    return follow;
}

}  // namespace Scenes
