#include "game/Kelmor_Game/Gameplay/TutorGhost.h"

#include <algorithm>
#include <cmath>

#include "engine/render/MaterialPropertyBlock.h"
#include "game/Kelmor_Game/BastionMans.h"
#include "game/Kelmor_Game/Gameplay/Arrowman.h"
#include "game/Kelmor_Game/Gameplay/ArrowmanData.h"
#include "game/Kelmor_Game/Gameplay/Player_Bastion.h"
#include "game/Kelmor_Game/Gameplay/ShotSolver.h"
#include "game/Kelmor_Game/Gameplay/Trajectory.h"

namespace Kelmor_Game {

namespace {

// A full draw: the force a player finds again by pulling all the way back and matching the angle.
constexpr float LessonDraw = 1.0f;
// Above the lowest elevation that is not scattered as flat.
constexpr float ElevationMargin = 3.0f;
constexpr float SteepestDegrees = 75.0f;
constexpr engine::Vector3 ChestOffset{0.0f, 1.0f, 0.0f};

constexpr int Bisections = 30;

engine::Vector2 DragEnd(const Gameplay::Player_Bastion& player, float degrees) {
    const float a = glm::radians(degrees);
    const float length = player.FullDragPixels() * LessonDraw;
    return player.startPoint - length * engine::Vector2(std::cos(a), std::sin(a));
}

engine::Vector2 DragForce(const Gameplay::Player_Bastion& player, float degrees) {
    return player.ForceAt(DragEnd(player, degrees));
}

float Steepness(engine::Vector2 force) {
    return std::atan2(force.y, std::abs(force.x));
}

/// Where the crew's projectiles leave from, on average: a little above its archers.
engine::Vector3 LaunchPoint(const Gameplay::Player_Bastion& player) {
    const BastionMans* crew = player.GetMans();
    if (!crew) return player.GetTrajectoryOffcet();
    engine::Vector3 sum(0.0f);
    int count = 0;
    for (const auto& handle : crew->arrowmans()) {
        if (const Gameplay::Arrowman* man = handle.Get()) {
            sum += man->GetGameObject().GetTransform().Position();
            ++count;
        }
    }
    if (count == 0) return player.GetTrajectoryOffcet();
    return sum / static_cast<float>(count) + Gameplay::Arrowman::LaunchHeight;
}

}  // namespace

engine::Vector2 TutorGhost::ForceTo(const Gameplay::Player_Bastion& player, const engine::Vector3& target) {
    const BastionMans* crew = player.GetMans();
    const engine::Vector2 offset = crew ? crew->forceOffcet : engine::Vector2(0.0f);
    const auto launched = [&](float degrees) {
        return DragForce(player, degrees) + offset + Gameplay::Arrowman::ThrowBoost;
    };
    const float degrees = Gameplay::ShotSolver::Elevation(
        LaunchPoint(player), target, launched, player.minimumAngle + ElevationMargin, SteepestDegrees);
    return DragForce(player, degrees);
}

engine::Vector2 TutorGhost::DragFor(const Gameplay::Player_Bastion& player, engine::Vector2 force) {
    // A steeper drag gives a steeper force: halve the range of elevations until they agree.
    float low = 0.0f;
    float high = 90.0f;
    for (int i = 0; i < Bisections; ++i) {
        const float mid = 0.5f * (low + high);
        (Steepness(DragForce(player, mid)) < Steepness(force) ? low : high) = mid;
    }
    return DragEnd(player, 0.5f * (low + high));
}

std::optional<engine::Vector3> TutorGhost::ChestOf(
    std::span<const engine::Handle<Gameplay::Arrowman>> archers) {
    engine::Vector3 sum(0.0f);
    int living = 0;
    for (const auto& handle : archers) {
        const Gameplay::Arrowman* man = handle.Get();
        if (!man || man->IsDeath()) continue;
        sum += man->GetGameObject().GetTransform().Position();
        ++living;
    }
    if (living == 0) return std::nullopt;
    return sum / static_cast<float>(living) + ChestOffset;
}

Gameplay::Arrowman* TutorGhost::NearestTo(std::span<const engine::Handle<Gameplay::Arrowman>> archers,
                                          float x) {
    Gameplay::Arrowman* nearest = nullptr;
    float best = 0.0f;
    for (const auto& handle : archers) {
        Gameplay::Arrowman* man = handle.Get();
        if (!man || man->IsDeath()) continue;
        const float distance = std::abs(man->GetGameObject().GetTransform().Position().x - x);
        if (!nearest || distance < best) {
            nearest = man;
            best = distance;
        }
    }
    return nearest;
}

bool TutorGhost::OnIt(engine::Vector2 aimed, engine::Vector2 prescribed) {
    return glm::length(aimed - prescribed) <= Tolerance;
}

void TutorGhost::Emphasise(Trajectory& ghost) {
    for (const auto& dot : ghost.GetDots())
        if (engine::Transform* node = dot.Get()) node->SetLocalScale(node->LocalScale() * GhostScale);
}

void TutorGhost::CollectDots(const Trajectory& ghost,
                             std::vector<engine::Handle<engine::MeshRenderer>>& out) {
    out.clear();
    for (const auto& dot : ghost.GetDots()) {
        if (const engine::Transform* node = dot.Get())
            if (auto* renderer = node->GetGameObject().GetComponentInChildren<engine::MeshRenderer>(true))
                out.emplace_back(renderer);
    }
}

void TutorGhost::EaseDots(std::span<const engine::Handle<engine::MeshRenderer>> dots,
                          const engine::Color& target, float seconds) {
    const float step = std::clamp(ColourRate * seconds, 0.0f, 1.0f);
    engine::MaterialPropertyBlock block;
    for (const auto& handle : dots) {
        engine::MeshRenderer* dot = handle.Get();
        if (!dot) continue;
        dot->GetPropertyBlock(block);
        const engine::Color now = block.HasColor("_Color") ? block.GetColor("_Color") : dot->DrawColor();
        block.SetColor("_Color", glm::mix(now, target, step));
        dot->SetPropertyBlock(block);
    }
}

}  // namespace Kelmor_Game
