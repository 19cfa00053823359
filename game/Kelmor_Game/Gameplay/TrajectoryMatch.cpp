#include "game/Kelmor_Game/Gameplay/TrajectoryMatch.h"

#include <cmath>

#include "engine/render/MaterialPropertyBlock.h"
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
    Gameplay::Arrowman* found = shown && shown->Shown() ? FindTarget(*shown) : nullptr;
    Mark(found);
    if (shown) Tint(*shown, found != nullptr);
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

void TrajectoryMatch::Mark(Gameplay::Arrowman* found) {
    target = found;
    engine::GameObject* shownRing = ring.Get();
    if (!shownRing) return;
    if (shownRing->ActiveSelf() != (found != nullptr)) shownRing->SetActive(found != nullptr);
    if (found) shownRing->GetTransform().SetPosition(found->GetTransform().Position());
}

void TrajectoryMatch::Tint(const Trajectory& shown, bool matched) {
    if (matched == tinted) return;
    tinted = matched;
    engine::MaterialPropertyBlock block;
    if (matched) block.SetColor("_Color", matchColour);
    for (const auto& dot : shown.GetDots()) {
        engine::Transform* node = dot.Get();
        engine::MeshRenderer* renderer = node ? node->GetGameObject().GetComponent<engine::MeshRenderer>() : nullptr;
        if (renderer) renderer->SetPropertyBlock(block);
    }
}

}  // namespace Kelmor_Game
