#include "game/Kelmor_Game/Gameplay/Trajectory.h"

#include <spdlog/spdlog.h>

#include "engine/physics/Physics.h"
#include "engine/scene/Templates.h"

namespace Kelmor_Game {

void Trajectory::StartObject() {
    Hide();
    PrepareDots();
}

void Trajectory::PrepareDots() {
    if (!dotsList.empty()) return;
    engine::GameObject* parent = dotsParent.Get();
    if (!parent || dotsNumber <= 0) {
        spdlog::error("Trajectory '{}': set dotsParent and a positive dotsNumber to build the dots",
                      GetGameObject().Name());
        return;
    }
    dotsList.reserve(static_cast<size_t>(dotsNumber));
    float scale = dotMaxScale;
    const float step = dotMaxScale / static_cast<float>(dotsNumber);
    for (int i = 0; i < dotsNumber; ++i) {
        engine::GameObject* dot = dotTemplate.empty() ? nullptr : engine::Templates::Spawn(dotTemplate);
        if (!dot) dot = &engine::GameObject::Create("Dot");
        engine::Transform& node = dot->GetTransform();
        node.SetParent(&parent->GetTransform(), false);
        node.SetLocalScale(engine::Vector3(scale));
        dotsList.emplace_back(&node);
        if (scale > dotMinScale) scale -= step;
    }
}

// The force acts as the launch velocity. Only the length of gravity counts, pulling down along y:
// force (10, 20) after 1 s at 9.81 gives an offset of (10, 15.095).
engine::Vector3 Trajectory::PointAt(const engine::Vector3& start, const engine::Vector2& force, float t) {
    const float g = glm::length(engine::Physics::Gravity2D());
    return {start.x + force.x * t, start.y + force.y * t - 0.5f * g * t * t, start.z};
}

void Trajectory::UpdateDots(const engine::Vector3& ballPos, const engine::Vector2& forceApplied) {
    launchStart = ballPos;
    launchForce = forceApplied;
    for (size_t i = 0; i < dotsList.size(); ++i) {
        timeStamp = dotSpacing * static_cast<float>(i + 1);
        pos = PointAt(ballPos, forceApplied, timeStamp);
        if (engine::Transform* dot = dotsList[i].Get()) dot->SetPosition(pos);
    }
}

void Trajectory::UpdateDots(const engine::Vector3& ballPos, const engine::Vector2& forceApplied,
                            std::span<const engine::Handle<engine::Transform>> dots, float dotSpacing) {
    for (size_t i = 0; i < dots.size(); ++i) {
        if (engine::Transform* dot = dots[i].Get())
            dot->SetPosition(PointAt(ballPos, forceApplied, dotSpacing * static_cast<float>(i + 1)));
    }
}

void Trajectory::Show() {
    if (engine::GameObject* parent = dotsParent.Get()) parent->SetActive(true);
}

bool Trajectory::Shown() const {
    const engine::GameObject* parent = dotsParent.Get();
    return parent && parent->ActiveInHierarchy();
}

void Trajectory::Hide() {
    if (engine::GameObject* parent = dotsParent.Get()) parent->SetActive(false);
}

}  // namespace Kelmor_Game
