/*
 * Keeps a table of named builder functions and spawns objects by running them. Nothing is cloned:
 * each Spawn looks up the name, runs the builder and places the new object. An unknown name is
 * logged and gives null, which callers must handle.
 */
#include "game/Scenes/Templates.h"

#include <spdlog/spdlog.h>

#include <map>

#include "engine/core/Engine.h"

namespace Scenes {
namespace {
// The local static exists from the first use on, so registering works at any point of startup.
// std::less<> allows lookups by string_view without building a string.
std::map<std::string, Templates::Builder, std::less<>>& All() {
    static std::map<std::string, Templates::Builder, std::less<>> templates;
    return templates;
}
}  // namespace

// A name that is already taken gets the new builder in place of the old one.
void Templates::Register(std::string name, Builder builder) {
    All()[std::move(name)] = std::move(builder);
}

bool Templates::Has(std::string_view name) {
    return All().find(name) != All().end();
}

// The names come out sorted, as the map keeps them.
std::vector<std::string> Templates::Names() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : All()) names.push_back(name);
    return names;
}

namespace {
// The pointer leads into the map and dies with its entry, so it must not be kept across Clear.
const Templates::Builder* Find(std::string_view name) {
    const auto found = All().find(name);
    if (found != All().end()) return &found->second;
    spdlog::error(
        "template '{}' does not exist; register it with Scenes::Templates::Register or fix the name in "
        "the data file",
        name);
    return nullptr;
}
}  // namespace

engine::GameObject* Templates::Spawn(std::string_view name, const engine::Vector3& position,
                                     const engine::Quaternion& rotation) {
    const Builder* builder = Find(name);
    if (!builder) return nullptr;
    // Lives until the return, so it covers both the building and the placing.
    engine::SpawnScope spawn;
    engine::GameObject& copy = (*builder)();
    copy.GetTransform().SetPositionAndRotation(position, rotation);
    return &copy;
}

engine::GameObject* Templates::Spawn(std::string_view name, engine::Transform& parent,
                                     const engine::Vector3& localPosition,
                                     const engine::Quaternion& localRotation) {
    const Builder* builder = Find(name);
    if (!builder) return nullptr;
    engine::SpawnScope spawn;
    engine::GameObject& copy = (*builder)();
    engine::Transform& placed = copy.GetTransform();
    // The parent is set first, so the position and rotation that follow are relative to it.
    placed.SetParent(&parent, false);
    placed.SetLocalPosition(localPosition);
    placed.SetLocalRotation(localRotation);
    return &copy;
}

void Templates::Clear() {
    All().clear();
}

}  // namespace Scenes
