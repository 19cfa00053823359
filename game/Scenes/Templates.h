#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace Scenes {

/// Named object templates. "Spawning a copy of a template" calls its builder, which creates
/// the object tree; the copy wakes as one, like a loaded template.
class Templates {
public:
    using Builder = std::function<engine::GameObject&()>;

    /// Adds or replaces a template.
    static void Register(std::string name, Builder builder);
    static bool Has(std::string_view name);
    /// Names of every template, sorted.
    static std::vector<std::string> Names();
    /// Spawns a copy at `position` with `rotation`; nullptr (with a logged message) for an unknown name.
    static engine::GameObject* Spawn(std::string_view name,
                                     const engine::Vector3& position = engine::Vector3(0.0f),
                                     const engine::Quaternion& rotation = engine::math::Identity());
    /// Spawns a copy as a child of `parent` at `localPosition` with `localRotation`, placed before
    /// it wakes, so its components see their final place; nullptr for an unknown name.
    static engine::GameObject* Spawn(std::string_view name, engine::Transform& parent,
                                     const engine::Vector3& localPosition,
                                     const engine::Quaternion& localRotation);
    /// Forgets every template (tests).
    static void Clear();
};

}  // namespace Scenes
