#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

class Engine;

/// Named object templates of the current engine. "Spawning a copy of a template" calls its
/// builder, which creates the object tree; the copy wakes as one, like a loaded template.
class Templates final : public EngineSystem {
public:
    using Builder = std::function<GameObject&()>;

    explicit Templates(Engine& /*engine*/) {}

    /// Adds or replaces a template.
    static void Register(std::string name, Builder builder);
    static bool Has(std::string_view name);
    /// Names of every template, sorted.
    static std::vector<std::string> Names();
    /// Spawns a copy at `position` with `rotation`; nullptr (with a logged message) for an unknown name.
    static GameObject* Spawn(std::string_view name, const Vector3& position = Vector3(0.0f),
                             const Quaternion& rotation = math::Identity());
    /// Spawns a copy as a child of `parent` at `localPosition` with `localRotation`, placed before
    /// it wakes, so its components see their final place; nullptr for an unknown name.
    static GameObject* Spawn(std::string_view name, Transform& parent, const Vector3& localPosition,
                             const Quaternion& localRotation);

private:
    using Map = std::map<std::string, Builder, std::less<>>;

    static Map& All();
    static const Builder* Find(std::string_view name);

    Map builders;
};

}  // namespace engine
