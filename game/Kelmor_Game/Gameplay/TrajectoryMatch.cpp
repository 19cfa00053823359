#include "game/Kelmor_Game/Gameplay/TrajectoryMatch.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "game/Kelmor_Game/BastionMans.h"
#include "game/Kelmor_Game/Gameplay/Arrow.h"
#include "game/Kelmor_Game/Gameplay/Arrowman.h"
#include "game/Kelmor_Game/Gameplay/Bastion.h"
#include "game/Kelmor_Game/Gameplay/Trajectory.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"

namespace Kelmor_Game {

namespace {
/// Flight time followed, and the step: short enough that no body fits between two samples.
constexpr float LongestFlight = 5.0f;
constexpr float SampleStep = 0.02f;
}  // namespace

Gameplay::Arrowman* TrajectoryMatch::Target() const {
    return target.Get();
}

void TrajectoryMatch::LateUpdate() {
    const Trajectory* shown = preview.Get();
    if (!shown) return;
    Gameplay::Arrowman* found = shown->Shown() ? FindTarget(*shown) : nullptr;
    target = found;
    Restyle(*shown, found != nullptr);
    if (found) FaceCamera(*shown);
}

Gameplay::Arrowman* TrajectoryMatch::FindTarget(const Trajectory& shown) const {
    Template::Managers::LevelManager* level = Template::Managers::GameManager::CurrentLevel();
    Gameplay::Bastion* foe = level ? level->Enemy() : nullptr;
    const BastionMans* crew = foe ? foe->GetMans() : nullptr;
    if (!crew) return nullptr;
    for (float t = SampleStep; t <= LongestFlight; t += SampleStep) {
        const engine::Vector3 point = Trajectory::PointAt(shown.LaunchStart(), shown.LaunchForce(), t);
        if (point.y < Gameplay::Arrow::FloorOfWorld) return nullptr;
        for (const auto& handle : crew->arrowmans()) {
            Gameplay::Arrowman* archer = handle.Get();
            if (archer && !archer->IsDeath() && Crosses(*archer, point)) return archer;
        }
    }
    return nullptr;
}

bool TrajectoryMatch::Crosses(const Gameplay::Arrowman& archer, const engine::Vector3& point) const {
    // Projectiles slide to their target's depth, so only the duel's plane counts.
    const engine::Vector3 feet = archer.GetTransform().Position();
    return std::abs(point.x - feet.x) <= bodyRadius && point.y >= feet.y && point.y <= feet.y + bodyHeight;
}

void TrajectoryMatch::Restyle(const Trajectory& shown, bool matched) {
    if (matched == matchShown) return;
    matchShown = matched;
    engine::MaterialPropertyBlock block;
    if (matched) block.SetColor("_Color", matchColour);
    for (const auto& dot : shown.GetDots()) {
        engine::Transform* node = dot.Get();
        engine::MeshRenderer* renderer =
            node ? node->GetGameObject().GetComponent<engine::MeshRenderer>() : nullptr;
        if (!renderer) continue;
        if (!plainShape) plainShape = renderer->SharedMesh();
        renderer->SetPropertyBlock(block);
        renderer->SetSharedMesh(matched && matchShape ? matchShape : plainShape);
        if (!matched) node->SetRotation(engine::math::Identity());
    }
}

void TrajectoryMatch::FaceCamera(const Trajectory& shown) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const engine::Vector3 eye = camera->GetTransform().Position();
    // A ring lies around its own up axis: turned to the eye it reads as a circle.
    for (const auto& dot : shown.GetDots()) {
        if (engine::Transform* node = dot.Get())
            node->SetRotation(engine::math::FromToRotation(engine::math::Up, eye - node->Position()));
    }
}

}  // namespace Kelmor_Game
