#include "game/Scenes/BattleCamera.h"

#include "engine/render/Camera.h"
#include "engine/render/Colors.h"
#include "engine/render/ParticleSystem.h"
#include "game/Kelmor_Game/SmoothLookAt.h"

namespace Scenes {

using Template::CameraFollow;

namespace {

/// The player's bastion stands at half the left camera limit.
std::vector<CameraFollow::ModeData> Views(const LevelSettings& settings) {
    const float playerX = settings.XMinCamera * 0.5f;
    CameraFollow::ModeData merge{.name = "Merge", .pos = {playerX, 15.0f, -8.0f}, .rot = {52.0f, 0.0f, 0.0f}};
    // Behind and beside the crew, turned toward the enemy: the archers drawing their bows and
    // the first stretch of the preview are in the narrow portrait view.
    const engine::Vector3 aimView{playerX - 4.0f, 9.5f, -9.0f};
    // Back from the enemy's side within about two seconds, so the next aim follows the volley quickly.
    CameraFollow::ModeData player{
        .name = "Player", .pos = aimView, .rot = {20.0f, 30.0f, 0.0f}, .speedAdd = 3.0f, .lookAdd = 2.0f};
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

CameraFollow& BattleCamera::Add(engine::GameObject& camera, const LevelSettings& settings) {
    CameraFollow& follow = camera.AddComponent<CameraFollow>();
    follow.camera = camera.GetComponent<engine::Camera>();
    follow.cameras = Views(settings);
    follow.particles = &Confetti(camera);
    follow.globalOffcet = settings.globalCameraOffcet;
    follow.startFOV = 60.0f;
    follow.addFOV = 12.0f;
    follow.addFovSpeed = 2.0f;
    StandOnMergeView(follow);
    camera.AddComponent<Kelmor_Game::SmoothLookAt>().SetEnabled(false);
    return follow;
}

}  // namespace Scenes
