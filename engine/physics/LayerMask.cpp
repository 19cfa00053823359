#include "engine/physics/LayerMask.h"

#include <spdlog/spdlog.h>

#include "engine/physics/PhysicsLayers.h"

namespace engine {

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    const PhysicsLayers& layers = PhysicsLayers::Current();
    LayerMask mask;
    for (std::string_view name : names) {
        const int layer = layers.Index(name);
        if (layer < 0) {
            spdlog::warn("LayerMask::GetMask: no layer is named '{}' in {}; add it there or fix the name",
                         name, layers.Source().string());
            continue;
        }
        mask = mask | Of(layer);
    }
    return mask;
}

int LayerMask::NameToLayer(std::string_view name) {
    return PhysicsLayers::Current().Index(name);
}

std::string_view LayerMask::LayerToName(int layer) {
    return PhysicsLayers::Current().Name(layer);
}

}  // namespace engine
