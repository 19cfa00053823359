#pragma once
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace engine {

/// The names of the 32 object layers and which layers collide, read from a data file
/// (data/physics_layers.json). The file lists the named layers by index, and for each
/// the layers it does not collide with; an ignored pair never collides either way round.
/// Until a file is loaded the table of DefaultPath() is read on first use; without a
/// usable file only layer 0 ("Default") is named and every layer collides with every other.
class PhysicsLayers {
public:
    /// Number of layers.
    static constexpr int Count = 32;

    /// Replaces the table with the one in `path`. On bad data it logs a message that names
    /// the file and the field, keeps the table it had, and returns false.
    static bool Load(const std::filesystem::path& path);
    /// $TOLVENAR_DATA_DIR/physics_layers.json when that variable is set, else data/physics_layers.json.
    static std::filesystem::path DefaultPath();
    /// The file the table came from (empty while the built-in table is used).
    static const std::filesystem::path& Source();

    /// Index of the layer with this name, or -1.
    static int Index(std::string_view name);
    /// Name of a layer, or an empty string when it has none or the index is out of range.
    static std::string_view Name(int layer);
    /// True when objects on the two layers collide.
    static bool Collide(int a, int b);
    /// Bits of the layers that `layer` collides with.
    static std::uint32_t CollisionMask(int layer);
    /// Goes up each time a table is loaded, so users can refresh what they derived from it.
    static std::uint64_t Version();
};

}  // namespace engine
