#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace engine {

/// A headless application for tests and tools: its own engine, a temporary data
/// folder, seeded randomness and a fixed frame time (one physics step per frame by
/// default), with a finger that can press, drag and release.
class TestApp {
public:
    explicit TestApp(std::uint32_t seed = 12345);
    ~TestApp();
    TestApp(const TestApp&) = delete;
    TestApp& operator=(const TestApp&) = delete;

    Engine& GetEngine() { return engine; }
    /// A folder that exists for the life of this app and is removed after.
    const std::filesystem::path& DataFolder() const { return dataFolder; }

    /// Runs `frames` frames of `frameSeconds` each.
    void Step(int frames = 1);
    /// Runs frames until at least `seconds` of frame time have passed.
    void StepSeconds(float seconds);
    /// Loads a registered scene and runs the frame in which it comes up.
    bool Load(const std::string& scene);

    /// Puts the primary pointer down at a pixel position and runs a frame.
    void Press(Vector2 position);
    /// Moves the held pointer to `to` over `frames` frames.
    void Drag(Vector2 to, int frames = 10);
    /// Lifts the pointer at its position and runs a frame.
    void Release();
    /// Taps the centre of the active UI element named `name` (a press frame, then a
    /// release frame); false, with a logged reason, when there is no such element or
    /// another element covers its centre.
    bool ClickButton(const std::string& name);

    float frameSeconds = 0.02f;

private:
    Engine engine;
    std::filesystem::path dataFolder;
    Vector2 pointer{0.0f};
};

}  // namespace engine
