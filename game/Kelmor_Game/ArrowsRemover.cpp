/*
 * Thins out the children of a node in timed steps. Awake subscribes the component to updates, and
 * two accumulated timers then decide when UpdateObject may act. `time` stays past the wait during
 * a clean-up, so removals follow each other until few enough children are left.
 */
#include "game/Kelmor_Game/ArrowsRemover.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"

namespace Kelmor_Game {

namespace {
constexpr float waitSeconds = 30.0f;
constexpr float removeEvery = 0.5f;
constexpr int keptChildren = 20;
constexpr float shrinkSeconds = 2.0f;
}  // namespace

void ArrowsRemover::Awake() {
    SubscribeUpdateObject();
}

void ArrowsRemover::UpdateObject() {
    if (!IsActiveAndEnabled()) return;
    time += engine::Time::DeltaTime();
    if (time <= waitSeconds) return;
    removeTime += engine::Time::DeltaTime();
    if (removeTime <= removeEvery) return;
    engine::Transform& node = GetGameObject().GetTransform();
    if (node.ChildCount() > keptChildren) {
        engine::Transform& child = *node.GetChild(0);
        // Detaching lowers ChildCount at once, so the next step takes a new child and not the one
        // still shrinking.
        child.SetParent(nullptr);
        engine::TransformTweens::Scale(child, child.LocalScale() * 0.001f, shrinkSeconds)
            .SetLink(child.GetGameObject());
        // The delay equals the tween's length, so the object goes when the shrink ends.
        engine::Destroy(child.GetGameObject(), shrinkSeconds);
    } else {
        time = 0.0f;
    }
    removeTime = 0.0f;
}

}  // namespace Kelmor_Game
