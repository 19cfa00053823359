#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
template <class Record>
class DataTable;
}

namespace Scenes {

/// One destructible structure of a level file's "structures" list: where it stands, its
/// layers of box pieces outermost first, the decorations a blast sweeps away and the enemy
/// archers standing on it.
struct StructureSettings {
    /// One box of the structure.
    struct Piece {
        /// Extent along x, y and z, in metres.
        engine::Vector3 size{1.0f};
        /// Centre, from the structure's foot.
        engine::Vector3 position{0.0f};
        /// Euler angles in degrees.
        engine::Vector3 rotation{0.0f};
        /// A name of the structures' palette (see Palette()).
        std::string material = "stone";
        /// Falling, it crushes the enemy archers it lands on.
        bool massive = false;
    };
    /// The pieces knocked loose by one blast.
    struct Layer {
        std::vector<Piece> pieces;
    };
    /// An enemy archer standing on the structure.
    struct Archer {
        int level = 1;
        /// The archer's feet, from the structure's foot; on top of a piece.
        engine::Vector3 position{0.0f};
    };
    /// A material of the palette and its colour.
    struct Material {
        std::string_view name;
        std::string_view colour;
    };

    std::string name = "Structure";
    /// The structure's foot, from the foot of the enemy bastion.
    engine::Vector3 position{0.0f};
    /// Added to the blast position when the structure is blasted.
    engine::Vector3 explosionOffcet{0.0f, 1.0f, 0.0f};
    /// Mass of each piece once loose, in kilograms; light pieces fly further.
    float pieceMass = 0.05f;
    /// Outermost first.
    std::vector<Layer> layers;
    /// Boxes switched off at the first blast (flags, torches).
    std::vector<Piece> toDestroy;
    std::vector<Archer> archers;

    /// The materials a piece may name.
    static const std::vector<Material>& Palette();
    /// The colour of a palette material, or an empty view for an unknown name.
    static std::string_view Colour(std::string_view material);
    /// The fields of one entry of a level file's "structures" list.
    static const engine::DataTable<StructureSettings>& Table();
    /// True when an archer with feet at `feet` stands on the top of one of the pieces.
    bool Supports(engine::Vector3 feet) const;
};

}  // namespace Scenes
