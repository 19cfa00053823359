#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Analytics {

/// Keeps the listed scene objects (the service objects) alive across scene loads.
class CustomDontDestroy : public engine::Behaviour {
public:
    /// The objects to keep, in order.
    std::vector<engine::Handle<engine::GameObject>> objects;

protected:
    void Awake() override;
};

}  // namespace Analytics
