#include "engine/scene/Templates.h"

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"

namespace engine {

Templates::Map& Templates::All() {
    return Engine::Current().System<Templates>().builders;
}

void Templates::Register(std::string name, Builder builder) {
    All()[std::move(name)] = std::move(builder);
}

bool Templates::Has(std::string_view name) {
    return All().find(name) != All().end();
}

std::vector<std::string> Templates::Names() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : All()) names.push_back(name);
    return names;
}

const Templates::Builder* Templates::Find(std::string_view name) {
    const auto found = All().find(name);
    if (found != All().end()) return &found->second;
    spdlog::error(
        "template '{}' does not exist; register it with engine::Templates::Register or fix the name in "
        "the data file",
        name);
    return nullptr;
}

GameObject* Templates::Spawn(std::string_view name, const Vector3& position, const Quaternion& rotation) {
    const Builder* builder = Find(name);
    if (!builder) return nullptr;
    SpawnScope spawn;
    GameObject& copy = (*builder)();
    copy.GetTransform().SetPositionAndRotation(position, rotation);
    return &copy;
}

GameObject* Templates::Spawn(std::string_view name, Transform& parent, const Vector3& localPosition,
                             const Quaternion& localRotation) {
    const Builder* builder = Find(name);
    if (!builder) return nullptr;
    SpawnScope spawn;
    GameObject& copy = (*builder)();
    Transform& placed = copy.GetTransform();
    placed.SetParent(&parent, false);
    placed.SetLocalPosition(localPosition);
    placed.SetLocalRotation(localRotation);
    return &copy;
}

}  // namespace engine
