#include "game/Kelmor_Game/ArrowsRemover.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"

namespace Kelmor_Game {

namespace {
constexpr float WaitSeconds = 30.0f;
constexpr float RemoveEvery = 0.5f;
constexpr int KeptChildren = 20;
constexpr float ShrinkSeconds = 2.0f;
}  // namespace

void ArrowsRemover::Awake() {
    SubscribeUpdateObject();
}

void ArrowsRemover::UpdateObject() {
    if (!IsActiveAndEnabled()) return;
    time += engine::Time::DeltaTime();
    if (time <= WaitSeconds) return;
    removeTime += engine::Time::DeltaTime();
    if (removeTime <= RemoveEvery) return;
    engine::Transform& node = GetGameObject().GetTransform();
    if (node.ChildCount() > KeptChildren) {
        engine::Transform& child = *node.GetChild(0);
        child.SetParent(nullptr);
        engine::TransformTweens::Scale(child, child.LocalScale() * 0.001f, ShrinkSeconds)
            .SetLink(child.GetGameObject());
        engine::Destroy(child.GetGameObject(), ShrinkSeconds);
    } else {
        time = 0.0f;
    }
    removeTime = 0.0f;
}

}  // namespace Kelmor_Game
