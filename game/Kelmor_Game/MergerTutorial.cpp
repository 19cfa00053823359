#include "game/Kelmor_Game/MergerTutorial.h"

#include <array>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/Kelmor_Game/Gameplay/ArrowmanData.h"
#include "game/Template/Managers/GameManager.h"

namespace Kelmor_Game {

using Template::Scriptable::Prefs;

namespace {

constexpr engine::Vector3 HintHeight{0.0f, 2.2f, 0.0f};
constexpr float ShortDistance = 3.5f;
constexpr float LongDistance = 4.8f;
constexpr float TravelSeconds = 2.0f;
constexpr float ShrinkSeconds = 0.5f;
// The pointer turns back half a unit along the arrow from its tail.
constexpr float BackOffset = 0.5f;
// Beyond this depth from the camera the arrow turns; within it, it stays at rest.
constexpr float CameraDepth = 1.0f;
// Archers whose x or z differ by less than this stand in one row.
constexpr float SameRow = 0.01f;
constexpr int MinLevel = 3;
constexpr int MinStarts = 2;

int StoredInt(Prefs key) {
    return Template::Managers::GameManager::Store().GetPref(key).AsInt();
}

void SetShown(const engine::Handle<engine::Transform>& transform, bool shown) {
    if (engine::Transform* found = transform.Get()) found->GetGameObject().SetActive(shown);
}

engine::Transform* TransformOf(const engine::Handle<Gameplay::ArrowmanData>& archer) {
    const Gameplay::ArrowmanData* found = archer.Get();
    return found ? &found->GetGameObject().GetTransform() : nullptr;
}

/// The first two archers of the first level that two archers share, in list order.
bool FirstPair(MergerTutorial::Archers archers, std::array<engine::Handle<Gameplay::ArrowmanData>, 2>& pair) {
    // The first match of the inner scan is the candidate itself, since an earlier archer of that
    // level would already have ended the search. Levels 1, 2, 3, 2 give the second and fourth
    // archers.
    for (const auto& candidate : archers) {
        const Gameplay::ArrowmanData* first = candidate.Get();
        if (!first) continue;
        int found = 0;
        for (const auto& other : archers) {
            const Gameplay::ArrowmanData* data = other.Get();
            if (!data || data->level != first->level) continue;
            pair[static_cast<size_t>(found++)] = other;
            if (found == 2) return true;
        }
    }
    return false;
}

}  // namespace

MergerTutorial::Choice MergerTutorial::ChooseArrow(float distance) const {
    if (distance < ShortDistance) return {arrow1, "Arrow1"};
    if (distance > ShortDistance && distance < LongDistance) return {arrow2, "Arrow2"};
    return {arrow3, "Arrow3"};
}

void MergerTutorial::Init(Archers archers) {
    for (const auto* arrow : {&arrow1, &arrow2, &arrow3}) SetShown(*arrow, false);
    SetShown(point, false);
    if (StoredInt(Prefs::CompletedLevels) < MinLevel || StoredInt(Prefs::MergeHint) < MinStarts) return;
    std::array<engine::Handle<Gameplay::ArrowmanData>, 2> pair;
    if (!FirstPair(archers, pair)) return;
    const engine::Transform* a = TransformOf(pair[0]);
    const engine::Transform* b = TransformOf(pair[1]);
    const Choice choice = ChooseArrow(glm::distance(a->Position(), b->Position()));
    engine::Transform* arrow = choice.arrow.Get();
    if (!arrow) return;
    Arrow(*arrow, pair);
    if (auto* animator = arrow->GetGameObject().GetComponent<engine::Animator>())
        animator->Play(choice.state);
}

void MergerTutorial::Arrow(engine::Transform& arrow, Archers pair) {
    engine::Transform* a = TransformOf(pair[0]);
    engine::Transform* b = TransformOf(pair[1]);
    if (!a || !b) return;
    if (engine::Transform* hintFrame = frame.Get()) {
        const engine::Vector3 along = b->Position() - a->Position();
        const float yaw = glm::degrees(std::atan2(along.x, along.z)) + ModelLean;
        hintFrame->SetPositionAndRotation(a->Position(), engine::math::Euler({0.0f, yaw, 0.0f}));
        arrow.SetLocalPosition(engine::Vector3(0.0f));
        arrow.SetLocalRotation(engine::math::Identity());
    }
    activeArrow = &arrow;
    engine::Tweens::Kill(arrow);
    arrow.SetLocalScale(engine::Vector3(1.0f));
    arrow.GetGameObject().SetActive(true);
    arrow.LookAt(b->Position());
    arrow.SetPosition(a->Position() + HintHeight);
    engine::Transform* pointer = point.Get();
    if (pointer) {
        engine::Tweens::Kill(*pointer);
        pointer->SetPosition(arrow.Position());
        pointer->GetGameObject().SetActive(true);
    }
    const engine::Camera* camera = Template::Managers::GameManager::Camera();
    const float depth =
        pointer && camera ? pointer->Position().z - camera->GetTransform().Position().z : 0.0f;
    if (depth < -CameraDepth) {
        engine::Vector3 euler = arrow.LocalEulerAngles();
        euler.y -= ModelLean;
        arrow.SetLocalEulerAngles(euler);
    } else if (depth > CameraDepth) {
        engine::Vector3 euler = arrow.EulerAngles();
        euler.y += ModelLean;
        arrow.SetEulerAngles(euler);
    } else {
        arrow.SetLocalEulerAngles(engine::Vector3(0.0f));
    }
    const engine::Vector3 from = a->Position();
    const engine::Vector3 to = b->Position();
    if (std::abs(to.x - from.x) <= SameRow || std::abs(to.z - from.z) <= SameRow)
        arrow.SetLocalEulerAngles(engine::Vector3(0.0f));
    hintFrom = a;
    hintTo = b;
    MovePoint(arrow, *b, *a);
}

void MergerTutorial::MovePoint(engine::Transform&, engine::Transform& end, engine::Transform&) {
    engine::Transform* pointer = point.Get();
    if (!pointer) return;
    engine::TransformTweens::Move(*pointer, end.Position() + HintHeight, TravelSeconds).OnComplete([this] {
        engine::Transform* shown = activeArrow.Get();
        engine::Transform* from = hintFrom.Get();
        engine::Transform* to = hintTo.Get();
        if (shown && from && to) MovePointBack(*shown, *to, *from);
    });
}

void MergerTutorial::MovePointBack(engine::Transform& arrow, engine::Transform& end,
                                   engine::Transform& start) {
    engine::Transform* pointer = point.Get();
    const engine::Vector3 along = end.Position() - start.Position();
    if (!pointer || glm::length(along) <= 0.0f) return;
    const engine::Vector3 tail = arrow.Position() + BackOffset * glm::normalize(along);
    engine::TransformTweens::Move(*pointer, tail, TravelSeconds).OnComplete([this] {
        engine::Transform* shown = activeArrow.Get();
        engine::Transform* from = hintFrom.Get();
        engine::Transform* to = hintTo.Get();
        if (shown && from && to) MovePoint(*shown, *to, *from);
    });
}

void MergerTutorial::Hide(bool remove) {
    if (engine::Transform* arrow = activeArrow.Get(); arrow && arrow->GetGameObject().ActiveSelf()) {
        engine::Tweens::Kill(*arrow);
        if (engine::Transform* pointer = point.Get()) {
            engine::Tweens::Kill(*pointer);
            pointer->GetGameObject().SetActive(false);
        }
        const engine::Handle<engine::Transform> shrinking = arrow;
        engine::TransformTweens::Scale(*arrow, 0.0f, ShrinkSeconds).OnComplete([shrinking] {
            if (engine::Transform* done = shrinking.Get()) done->GetGameObject().SetActive(false);
        });
    }
    activeArrow.Reset();
    if (!remove) return;
    Template::Managers::GameManager::Store().SetPref(Prefs::MergeHint, 0);
}

}  // namespace Kelmor_Game
