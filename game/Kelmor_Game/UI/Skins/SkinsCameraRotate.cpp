#include "game/Kelmor_Game/UI/Skins/SkinsCameraRotate.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Ray.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Screen.h"

namespace Kelmor_Game::UI::Skins {

namespace {

/// The screen width the view is framed for, in pixels.
constexpr float FramedWidth = 1170.0f;
constexpr float BackOff = 5.0f;
constexpr float NearestClearing = 10.0f;
constexpr engine::Vector3 PulledBack{0.0f, 0.0f, -10.0f};
constexpr float FollowRate = 10.0f;
constexpr float FlingShare = 0.5f;
constexpr float StopBelow = 1.0f;

/// The one finger on the view, or the mouse held as one on a desktop; false for none or two.
bool OneFinger(engine::Touch& out, int& count) {
    count = engine::Input::TouchCount();
    if (count > 0) {
        if (count == 1) out = engine::Input::GetTouch(0);
        return count == 1;
    }
    const bool up = engine::Input::GetMouseButtonUp(0);
    if (!engine::Input::GetMouseButton(0) && !up) return false;
    count = 1;
    out.position = engine::Input::MousePosition();
    out.deltaPosition = engine::Input::MouseDelta();
    out.phase = up ? engine::TouchPhase::Ended
                   : (out.deltaPosition.x != 0.0f ? engine::TouchPhase::Moved : engine::TouchPhase::Stationary);
    return true;
}

}  // namespace

void SkinsCameraRotate::Awake() {
    SubscribeUpdateObject();
}

void SkinsCameraRotate::StartObject() {
    // Narrow screens see the tower as a wide one does.
    float a = FramedWidth / static_cast<float>(std::max(1, engine::Screen::Width()));
    if (a < 0.9f) a *= 1.5f;
    if (engine::Camera* view = camera.Get()) view->fieldOfView *= a > 1.5f ? a / 1.5f : a;
    const engine::Transform& rig = GetTransform();
    point = rig.ChildCount() > 0 ? rig.GetChild(0) : nullptr;
}

void SkinsCameraRotate::UpdateObject() {
    if (!IsActiveAndEnabled() || !point) return;
    DistanceStep();
    TurnStep();
}

void SkinsCameraRotate::DistanceStep() {
    engine::Camera* view = camera.Get();
    if (!view) return;
    const engine::Transform& from = *point.Get();
    const engine::Vector3 forward = from.Forward();
    const engine::Ray ray{from.Position() - forward * BackOff, forward};
    const engine::Vector3 target = engine::Physics::Raycast(ray, NearestClearing) ? PulledBack : engine::Vector3(0.0f);
    engine::Transform& placed = view->GetTransform();
    const float step = std::clamp(engine::Time::DeltaTime() * FollowRate, 0.0f, 1.0f);
    placed.SetLocalPosition(glm::mix(placed.LocalPosition(), target, step));
}

void SkinsCameraRotate::TurnStep() {
    const float seconds = engine::Time::UnscaledDeltaTime();
    engine::Touch touch;
    int fingers = 0;
    if (OneFinger(touch, fingers)) {
        if (touch.phase == engine::TouchPhase::Moved) {
            velocity = 0.0f;
            yRot.y += speed * seconds * touch.deltaPosition.x;
            lastSwipe = touch.deltaPosition.x;
        } else if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
            const float swipe = touch.deltaPosition.x != 0.0f ? touch.deltaPosition.x : lastSwipe;
            velocity = speed * seconds * swipe * FlingShare;
            lastSwipe = 0.0f;
        } else {
            lastSwipe = 0.0f;
        }
    } else if (fingers > 1) {
        velocity = 0.0f;
    }
    velocity = std::clamp(velocity, -MaxVelocity, MaxVelocity);
    // A standing view counts as turning forward, so it never starts by itself.
    const float slowed = velocity - (velocity < 0.0f ? -1.0f : 1.0f) * seconds * gravity;
    velocity = std::abs(slowed) < StopBelow ? 0.0f : slowed;
    if (fingers == 0) yRot.y += velocity;
    if (engine::Transform* pivot = center.Get()) pivot->SetLocalEulerAngles(yRot);
}

}  // namespace Kelmor_Game::UI::Skins
