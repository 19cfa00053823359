#include "game/Kelmor_Game/Keys/BaloonKey.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routines.h"
#include "engine/routine/Waits.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/Kelmor_Game/UI/UIKeyCounter.h"

namespace Kelmor_Game::Keys {

namespace {

constexpr float Gone = 0.001f;
constexpr float PunchSeconds = 0.2f;
constexpr float PauseSeconds = 0.5f;
constexpr float GrowSeconds = 0.5f;
constexpr float FlightDelay = 0.5f;
constexpr float FlightRate = 10.0f;
constexpr float ArriveShrinkSeconds = 0.1f;
constexpr float KeyRemoveSeconds = 0.15f;
constexpr float BalloonRemoveSeconds = 0.3f;

}  // namespace

void BaloonKey::Start() {
    engine::Transform* bob = animator.Get();
    if (!bob) return;
    engine::TransformTweens::LocalMoveY(*bob, bob->LocalPosition().y + BobHeight, BobSeconds)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetLink(bob->GetGameObject());
}

void BaloonKey::Execute() {
    if (executed) return;
    executed = true;
    if (engine::Transform* bob = animator.Get()) engine::Tweens::Kill(*bob);
    if (engine::Collider* trigger = collider.Get()) trigger->SetEnabled(false);
    engine::Transform& root = GetTransform();
    engine::TransformTweens::MoveY(root, root.Position().y + RiseHeight, RiseSeconds)
        .SetLink(GetGameObject());
    if (engine::Transform* envelope = baloon.Get())
        engine::TransformTweens::Scale(*envelope, Gone, RiseSeconds).SetLink(envelope->GetGameObject());
    engine::Camera* camera = engine::Camera::Main();
    if (engine::Transform* keyNode = key.Get(); keyNode && camera)
        GrowInFrontOfCamera(*keyNode, camera->GetTransform());
    if (engine::GameObject* effect = particles.Get()) {
        effect->GetTransform().SetParent(nullptr);
        effect->SetActive(true);
    }
    engine::Routines::Start(*this, Flight());
}

void BaloonKey::GrowInFrontOfCamera(engine::Transform& keyNode, engine::Transform& camera) {
    keyNode.SetParent(&camera);
    const engine::Vector3 scale = keyNode.LocalScale();
    engine::Tweens::CreateSequence()
        .Append(engine::TransformTweens::PunchScale(keyNode, scale * 2.0f, PunchSeconds, 10, 1.0f))
        .AppendInterval(PauseSeconds)
        .Append(engine::TransformTweens::Scale(keyNode, FlightScale, GrowSeconds))
        .SetLink(keyNode.GetGameObject());
}

engine::Routine BaloonKey::Flight() {
    co_await engine::WaitForSeconds(FlightDelay);
    while (true) {
        engine::Transform* keyNode = key.Get();
        UI::UIKeyCounter* counter = UI::UIKeyCounter::Instance();
        engine::Camera* camera = engine::Camera::Main();
        if (!keyNode || !counter || !camera) co_return;
        const engine::Vector2 slot = counter->GetLastScreenPoint();
        const engine::Vector3 world = camera->ScreenToWorldPoint({slot.x, slot.y, counter->GetZ()});
        const engine::Vector3 target = camera->GetTransform().InverseTransformPoint(world);
        const engine::Vector3 at = keyNode->LocalPosition();
        keyNode->SetLocalPosition(
            at + (target - at) * std::clamp(engine::Time::UnscaledDeltaTime() * FlightRate, 0.0f, 1.0f));
        if (glm::distance(keyNode->LocalPosition(), target) < ArriveDistance) {
            engine::Tweens::Kill(*keyNode);
            engine::TransformTweens::Scale(*keyNode, Gone, ArriveShrinkSeconds)
                .SetLink(keyNode->GetGameObject());
            engine::Destroy(keyNode->GetGameObject(), KeyRemoveSeconds);
            engine::Destroy(GetGameObject(), BalloonRemoveSeconds);
            counter->AddKey();
            co_return;
        }
        co_await engine::NextFrame();
    }
}

}  // namespace Kelmor_Game::Keys
