/*
 * Drives an engine by hand, one fixed-length frame at a time, and feeds it pointer input as a
 * finger would. The constructor seeds the random generator and points DataFolder at a fresh
 * temporary folder; the destructor undoes the folder setting and deletes the folder. Load and the
 * pointer methods first make this app's engine current, then act, then step so the engine can
 * react. Press, Drag and Release share the last pointer position, so a gesture is made by calling
 * them in that order.
 */
#include "engine/testing/TestApp.h"

#include <spdlog/spdlog.h>
#include <stdlib.h>

#include <vector>

#include "engine/core/Random.h"
#include "engine/input/VirtualInput.h"
#include "engine/platform/DataFolder.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
// mkdtemp replaces the X's inside the string itself, which is why the pattern is a mutable local
// and is returned as the path. On failure the path is empty, which the destructor tests for.
std::filesystem::path MakeTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tolvenar-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        spdlog::error("cannot make a temporary data folder from {}", pattern);
        return {};
    }
    return pattern;
}
}  // namespace

TestApp::TestApp(std::uint32_t seed) : dataFolder(MakeTempFolder()) {
    Random::InitState(seed);
    DataFolder::Set(dataFolder);
}

TestApp::~TestApp() {
    DataFolder::Set({});
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    if (!dataFolder.empty()) std::filesystem::remove_all(dataFolder, ignored);
}

void TestApp::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine.Frame(frameSeconds);
}

void TestApp::StepSeconds(float seconds) {
    // The small tolerance absorbs rounding: five frames of 0.02 may add up to a hair under 0.1,
    // and without it a sixth would run.
    const double end = engine.time.realTime + seconds - 1e-6;
    while (engine.time.realTime < end) engine.Frame(frameSeconds);
}

bool TestApp::Load(const std::string& scene) {
    engine.MakeCurrent();
    if (!SceneManager::LoadScene(scene)) return false;
    Step();
    return true;
}

void TestApp::Press(Vector2 position) {
    engine.MakeCurrent();
    // Remembered because Drag starts from this point and Release lifts at it.
    pointer = position;
    VirtualInput::PointerDown(position);
    Step();
}

void TestApp::Drag(Vector2 to, int frames) {
    engine.MakeCurrent();
    const Vector2 from = pointer;
    for (int i = 1; i <= frames; ++i) {
        // Counting from 1 makes the last step land on the target: from x 0 to 100 in 10 frames the
        // moves go to 10, 20 and so on to 100. With zero frames nothing moves.
        pointer = glm::mix(from, to, static_cast<float>(i) / static_cast<float>(frames));
        VirtualInput::PointerMove(pointer);
        Step();
    }
}

void TestApp::Release() {
    engine.MakeCurrent();
    VirtualInput::PointerUp(pointer);
    Step();
}

bool TestApp::ClickButton(const std::string& name) {
    engine.MakeCurrent();
    GameObject* object = GameObject::Find(name);
    // An object whose transform is not a RectTransform becomes null here, so it ends in the same
    // error as a missing one.
    auto* rect = object ? dynamic_cast<RectTransform*>(&object->GetTransform()) : nullptr;
    Canvas* canvas = rect ? Canvas::Of(*rect) : nullptr;
    if (!canvas) {
        spdlog::error("ClickButton: no active UI element named '{}' under a canvas", name);
        return false;
    }
    // Done before the centre is computed and the raycast is made, so both work from updated
    // canvases.
    UiSystem::Get().UpdateCanvases();
    const Vector2 point = RectTransformUtility::ElementToScreenPoint(*rect);
    // A player's finger lands on whatever is on top; so does this one.
    std::vector<RaycastResult> hits;
    EventSystem::Get().RaycastAll(point, hits);
    GameObject* top = hits.empty() ? nullptr : hits.front().gameObject;
    // A hit on something below the button, such as its label, still counts as the button.
    if (!top || !top->GetTransform().IsChildOf(*rect)) {
        const Transform* above = top ? top->GetTransform().Parent() : nullptr;
        spdlog::error("ClickButton: '{}' is covered by '{}{}{}' at its centre", name,
                      above ? above->GetGameObject().Name() : "", above ? "/" : "",
                      top ? top->Name() : "nothing");
        return false;
    }
    Press(point);
    Release();
    return true;
}

}  // namespace engine
