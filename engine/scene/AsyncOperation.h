#pragma once
#include <atomic>
#include <functional>
#include <future>

namespace engine {

struct SceneEntry;
class Scene;

/// A scene being loaded in the background. Progress runs 0..0.9 while loading and
/// stays at 0.9 while activation is held back; it becomes 1 once the scene is active.
class AsyncOperation {
public:
    ~AsyncOperation();

    float Progress() const;
    bool IsDone() const { return done; }
    /// When false, the loaded scene waits (progress 0.9) until it is set true.
    bool allowSceneActivation = true;
    /// Called on the main thread once the scene is active.
    std::function<void()> completed;

private:
    friend class SceneManager;
    const SceneEntry* entry = nullptr;
    std::atomic<float> prepareProgress{0.0f};
    /// The preparation running beside the frames; invalid once collected (or when there is none).
    std::future<void> preparing;
    Scene* staged = nullptr;
    bool done = false;
};

}  // namespace engine
