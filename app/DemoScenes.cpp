/*
 * Holds scene builders by name until they are handed to the scene registry in the map's sorted
 * order.
 */
#include "app/DemoScenes.h"

#include <map>

#include "engine/scene/SceneRegistry.h"

namespace {
std::map<std::string, std::function<void()>>& Demos() {
    static std::map<std::string, std::function<void()>> demos;
    return demos;
}
}  // namespace

bool DemoScenes::Add(std::string name, std::function<void()> build) {
    // Adding a name a second time replaces its earlier builder.
    Demos()[std::move(name)] = std::move(build);
    return true;
}

void DemoScenes::RegisterAll() {
    for (const auto& [name, build] : Demos()) engine::SceneRegistry::Register(name, build);
}
