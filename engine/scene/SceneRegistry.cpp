#include "engine/scene/SceneRegistry.h"

#include "engine/core/Engine.h"

namespace engine {

std::vector<SceneEntry>& SceneRegistry::Entries() {
    return Engine::Current().System<SceneRegistry>().entries;
}

int SceneRegistry::Register(std::string name, std::function<void()> build,
                            std::function<void(std::atomic<float>&)> prepare) {
    for (SceneEntry& entry : Entries()) {
        if (entry.name == name) {
            // Overwritten in place, so the entry keeps its index and address.
            entry.build = std::move(build);
            entry.prepare = std::move(prepare);
            return entry.buildIndex;
        }
    }
    const int index = static_cast<int>(Entries().size());
    Entries().push_back(SceneEntry{std::move(name), index, std::move(build), std::move(prepare)});
    return index;
}

const SceneEntry* SceneRegistry::Find(std::string_view name) {
    for (const SceneEntry& entry : Entries()) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

const SceneEntry* SceneRegistry::At(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(Entries().size())) return nullptr;
    return &Entries()[static_cast<size_t>(buildIndex)];
}

const std::vector<SceneEntry>& SceneRegistry::All() { return Entries(); }

}  // namespace engine
