#pragma once
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/scene/SceneEntry.h"

namespace engine {

class Engine;

/// The scene list of the current engine, in build order. Scenes are registered once at start-up.
class SceneRegistry final : public EngineSystem {
public:
    explicit SceneRegistry(Engine& /*engine*/) {}

    /// Adds a scene at the end of the list; returns its build index. A name registered
    /// twice replaces the earlier builder and keeps its index.
    static int Register(std::string name, std::function<void()> build,
                        std::function<void(std::atomic<float>&)> prepare = {});
    /// The entry with this name, or nullptr.
    static const SceneEntry* Find(std::string_view name);
    /// The entry at this build index, or nullptr.
    static const SceneEntry* At(int buildIndex);
    static const std::vector<SceneEntry>& All();

private:
    static std::vector<SceneEntry>& Entries();

    std::vector<SceneEntry> entries;
};

}  // namespace engine
