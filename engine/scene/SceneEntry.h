#pragma once
#include <atomic>
#include <functional>
#include <string>

namespace engine {

/// A scene the game can load: its name, its place in the scene list, how to build it.
struct SceneEntry {
    std::string name;
    int buildIndex = -1;
    /// Creates the scene's objects; runs on the main thread with the new scene as target.
    std::function<void()> build;
    /// Optional work that needs no scene objects (reading and parsing data files); runs
    /// on a worker thread during a background load and reports its progress in 0..1.
    /// A load at once runs it on the main thread first.
    std::function<void(std::atomic<float>& progress)> prepare;
};

}  // namespace engine
