#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/EngineSystem.h"
#include "engine/platform/DataProblem.h"

namespace engine {

class Engine;

/// The names of the 32 object layers and which layers collide, read from a data file
/// (data/physics_layers.json) when the engine first asks for them. The file lists the named
/// layers by index, and for each the layers it does not collide with; an ignored pair never
/// collides either way round. Without a usable file only layer 0 ("Default") is named and
/// every layer collides with every other.
class PhysicsLayers final : public EngineSystem {
public:
    /// Number of layers.
    static constexpr int Count = 32;

    /// Reads the table of DefaultPath().
    explicit PhysicsLayers(Engine& engine);
    /// The layers of the current engine.
    static PhysicsLayers& Current();

    /// Replaces the table with the one in `path`. On bad data it logs a message for each
    /// mistake that names the file and the field, keeps the table it had, and returns false.
    bool Load(const std::filesystem::path& path);
    /// The table's file in a content folder.
    static constexpr const char* FileName = "physics_layers.json";
    /// The mistakes in the table of the content folder `root`, without loading it (the level
    /// designer's check).
    static DataProblems Check(const std::filesystem::path& root);
    /// $TOLVENAR_DATA_DIR/physics_layers.json when that variable is set, else data/physics_layers.json.
    static std::filesystem::path DefaultPath();
    /// The file the table came from (empty while the built-in table is used).
    const std::filesystem::path& Source() const { return table.source; }

    /// Index of the layer with this name, or -1.
    int Index(std::string_view name) const;
    /// Name of a layer, or an empty string when it has none or the index is out of range.
    std::string_view Name(int layer) const;
    /// True when objects on the two layers collide.
    bool Collide(int a, int b) const {
        return b >= 0 && b < Count && (CollisionMask(a) & (std::uint32_t{1} << b)) != 0;
    }
    /// Bits of the layers that `layer` collides with.
    std::uint32_t CollisionMask(int layer) const {
        return layer >= 0 && layer < Count ? table.masks[static_cast<size_t>(layer)] : 0;
    }
    /// Goes up each time a table is loaded, so users can refresh what they derived from it.
    std::uint64_t Version() const { return version; }

    /// Names and collision masks by layer index.
    struct Table {
        std::array<std::string, Count> names;
        std::array<std::uint32_t, Count> masks;
        std::filesystem::path source;
    };

private:
    Table table;
    std::uint64_t version = 0;
};

}  // namespace engine
