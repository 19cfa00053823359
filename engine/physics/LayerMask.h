#pragma once
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

/// A set of the 32 object layers, one bit per layer, for physics queries.
/// Layer names come from data/physics_layers.json (see PhysicsLayers).
struct LayerMask {
    constexpr LayerMask() = default;
    constexpr explicit LayerMask(std::uint32_t bits) : value(bits) {}

    /// Every layer.
    static constexpr LayerMask Everything() { return LayerMask(~std::uint32_t{0}); }
    /// The mask of one layer index (0..31).
    static constexpr LayerMask Of(int layer) {
        return layer >= 0 && layer < 32 ? LayerMask(std::uint32_t{1} << layer) : LayerMask();
    }
    /// The mask of the named layers; a name that is not a layer is reported and left out.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    /// The same, with the names given one by one: GetMask("Default", "Enemie").
    template <class... Names>
    static LayerMask GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }
    /// The index of a named layer, or -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    /// The name of a layer index, or an empty string when it has none.
    static std::string_view LayerToName(int layer);

    /// True when the layer index is in the set.
    constexpr bool Contains(int layer) const { return (value & Of(layer).value) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return LayerMask(value | other.value); }
    constexpr LayerMask operator~() const { return LayerMask(~value); }
    friend constexpr bool operator==(LayerMask, LayerMask) = default;

    /// The bits, layer i in bit i.
    std::uint32_t value = 0;
};

}  // namespace engine
