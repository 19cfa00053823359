#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/core/WakeBatch.h"

namespace engine {

/// A loaded scene: a name, its index in the scene list, and the objects created in it.
/// A scene being loaded in the background exists but stays asleep until activated.
class Scene final : public Object {
public:
    Scene(std::string name, int buildIndex) : name(std::move(name)), buildIndex(buildIndex) {}

    const std::string& Name() const { return name; }
    /// Index in the registered scene list, or -1 for scenes made in code.
    int BuildIndex() const { return buildIndex; }
    /// True once its objects have woken.
    bool IsActivated() const { return activated; }

private:
    friend class Engine;
    std::string name;
    int buildIndex;
    bool activated = false;
    WakeBatch sleeping;
};

}  // namespace engine
