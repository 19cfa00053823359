#include "game/Kelmor_Game/Gameplay/BonusText.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"

namespace Kelmor_Game::Gameplay {

namespace {
constexpr float RiseHeight = 5.0f;
constexpr float RiseSeconds = 2.0f;
/// Alpha lost per second: a fully opaque text is gone when its rise ends.
constexpr float FadeRate = 0.5f;
}  // namespace

void BonusText::Awake() {
    SubscribeUpdateObject();
}

void BonusText::Start() {
    engine::Transform& own = GetGameObject().GetTransform();
    engine::TransformTweens::Move(own, own.Position() + engine::Vector3(0.0f, RiseHeight, 0.0f), RiseSeconds)
        .SetLink(GetGameObject());
}

void BonusText::UpdateObject() {
    if (!IsActiveAndEnabled()) return;
    if (const engine::Camera* camera = engine::Camera::Main())
        GetGameObject().GetTransform().SetRotation(camera->GetTransform().Rotation());
    engine::TextLabel* label = text.Get();
    if (!label) return;
    label->SetAlpha(label->color.w - FadeRate * engine::Time::DeltaTime());
    if (label->color.w <= 0.0f) engine::Destroy(GetGameObject());
}

}  // namespace Kelmor_Game::Gameplay
