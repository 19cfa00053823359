#include "app/bot/BotFinger.h"

#include <GLES3/gl3.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/VirtualInput.h"
#include "engine/render/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"
#include "game/Template/Managers/CameraFollow.h"

namespace Bot {

namespace {
// The view has come to rest once a physics step moves it less than this.
constexpr float SettledStep = 0.005f;
constexpr float VideoOpenSeconds = 0.1f;
// The stand-in video runs well within this.
constexpr float VideoSeconds = 30.0f;
}  // namespace

void BotFinger::DrawEveryFrame(engine::Window& window) {
    window.PumpEvents();
    afterFrame = [&window] {
        glFinish();
        window.PumpEvents();
    };
}

void BotFinger::Step(int frames) {
    // One physics step per frame keeps a seeded run exactly repeatable.
    const float frameSeconds = engine::Time::FixedDeltaTime();
    for (int i = 0; i < frames && !engine.QuitRequested(); ++i) {
        engine.Frame(frameSeconds);
        if (afterFrame) afterFrame();
    }
}

void BotFinger::StepSeconds(float seconds) {
    // The microsecond of slack absorbs rounding in the summed frame times. If a frame were 0.02 s,
    // 0.1 s would take 5 frames; without the slack a sum just short of 0.1 would cost a sixth.
    const double end = Seconds() + seconds - 1e-6;
    while (Seconds() < end && !engine.QuitRequested()) Step();
}

void BotFinger::Wait() {
    if (engine.QuitRequested()) return;
    // The steps go into one long frame rather than several, so afterFrame runs once however many
    // steps it spans.
    engine.Frame(engine::Time::FixedDeltaTime() * static_cast<float>(idleSteps));
    if (afterFrame) afterFrame();
}

void BotFinger::WaitSeconds(float seconds) {
    // The last frame may overrun the end: with 3 idle steps and 5 steps left to wait, two frames
    // run and 6 steps pass.
    const double end = Seconds() + seconds - 1e-6;
    while (Seconds() < end && !engine.QuitRequested()) Wait();
}

void BotFinger::SitThroughVideo() {
    // The overlay opens in the frame after the tap.
    StepSeconds(VideoOpenSeconds);
    const double end = Seconds() + VideoSeconds;
    while (engine::GameObject::Find("Ad Close") && Seconds() < end) Step();
}

bool BotFinger::WaitUntil(const std::function<bool()>& done, float seconds) {
    const double end = Seconds() + seconds;
    while (!done()) {
        if (Seconds() >= end || engine.QuitRequested()) return false;
        Wait();
    }
    return true;
}

void BotFinger::WaitForTheView(float seconds) {
    const Template::CameraFollow* follow = Template::CameraFollow::Instance();
    if (!follow) return;
    const engine::Transform& view = follow->GetGameObject().GetTransform();
    const double end = Seconds() + seconds;
    engine::Vector3 last = view.Position();
    bool settled = false;
    while (!settled && Seconds() < end && !engine.QuitRequested()) {
        Wait();
        settled = glm::distance(view.Position(), last) < SettledStep * static_cast<float>(idleSteps);
        last = view.Position();
    }
}

void BotFinger::Press(engine::Vector2 position) {
    // Remembered because Drag starts from this point and Release lifts at it.
    pointer = position;
    engine::VirtualInput::PointerDown(position);
    Step();
}

void BotFinger::Drag(engine::Vector2 to, int frames) {
    const engine::Vector2 from = pointer;
    for (int i = 1; i <= frames; ++i) {
        // Counting from 1 makes the first frame move already and the last land on the target: over
        // 12 frames the pointer goes a twelfth of the way each time.
        pointer = glm::mix(from, to, static_cast<float>(i) / static_cast<float>(frames));
        engine::VirtualInput::PointerMove(pointer);
        Step();
    }
}

void BotFinger::Release() {
    engine::VirtualInput::PointerUp(pointer);
    Step();
}

engine::GameObject* BotFinger::TopObjectAt(std::string_view name, engine::Vector2& point) {
    engine::GameObject* object = engine::GameObject::Find(name);
    auto* rect = object ? dynamic_cast<engine::RectTransform*>(&object->GetTransform()) : nullptr;
    if (!rect || !engine::Canvas::Of(*rect)) return nullptr;
    // The canvases are updated before the centre is read, so that the point and the hits come from
    // the current layout.
    engine::UiSystem::Get().UpdateCanvases();
    point = engine::RectTransformUtility::ElementToScreenPoint(*rect);
    std::vector<engine::RaycastResult> hits;
    engine::EventSystem::Get().RaycastAll(point, hits);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

bool BotFinger::ReachableAt(std::string_view name, engine::Vector2& point) {
    const engine::GameObject* top = TopObjectAt(name, point);
    // The topmost hit may be a child of the named element, such as a button's label, and still
    // counts as touching it.
    const engine::GameObject* target = engine::GameObject::Find(name);
    // A finger lands on whatever is on top: a covered button is not reached.
    return top && target && top->GetTransform().IsChildOf(target->GetTransform());
}

bool BotFinger::Reachable(std::string_view name) {
    engine::Vector2 point(0.0f);
    return ReachableAt(name, point);
}

bool BotFinger::Tap(std::string_view name) {
    engine::Vector2 point(0.0f);
    if (!ReachableAt(name, point)) return false;
    Press(point);
    Release();
    return true;
}

std::string BotFinger::TopAt(std::string_view name) const {
    engine::Vector2 point(0.0f);
    const engine::GameObject* top = TopObjectAt(name, point);
    // A null top object can mean a missing element or a point where nothing was hit; this second
    // lookup tells the two apart.
    if (!engine::GameObject::Find(name)) return "nothing: it is not shown";
    if (!top) return "nothing";
    const engine::Transform* parent = top->GetTransform().Parent();
    return parent ? parent->GetGameObject().Name() + "/" + top->Name() : top->Name();
}

}  // namespace Bot
