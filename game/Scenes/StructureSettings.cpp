#include "game/Scenes/StructureSettings.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/platform/DataTable.h"

namespace Scenes {

using engine::DataReader;
using engine::DataTable;
using engine::Vector3;

namespace {

/// Feet may float this far above a piece's top and still stand on it (the floor probe
/// reaches further).
constexpr float StandHeight = 1.0f;
/// ... and sink this far into it.
constexpr float StandSink = 0.05f;

bool AllAbove(const Vector3& size, float least) {
    return size.x >= least && size.y >= least && size.z >= least;
}

bool KnownMaterial(const std::string& name) {
    return !StructureSettings::Colour(name).empty();
}

std::string MaterialNames() {
    std::string names;
    for (const StructureSettings::Material& material : StructureSettings::Palette())
        names += (names.empty() ? "" : ", ") + std::string(material.name);
    return names;
}

const DataTable<StructureSettings::Piece>& PieceTable() {
    static const DataTable<StructureSettings::Piece> table{
        {"size", &StructureSettings::Piece::size, [](const Vector3& size) { return AllAbove(size, 0.05f); },
         "expected three sizes of at least 0.05 m"},
        {"position", &StructureSettings::Piece::position},
        {"rotation", &StructureSettings::Piece::rotation},
        {"material", &StructureSettings::Piece::material, KnownMaterial, "expected one of " + MaterialNames()},
        {"massive", &StructureSettings::Piece::massive},
    };
    return table;
}

const DataTable<StructureSettings::Layer> layerTable{
    {"pieces", &StructureSettings::Layer::pieces, PieceTable(), "expected at least one piece"},
};

const DataTable<StructureSettings::Archer> archerTable{
    {"level", &StructureSettings::Archer::level, [](int level) { return level >= 1 && level <= 10; },
     "expected a unit level from 1 to 10"},
    {"position", &StructureSettings::Archer::position},
};

void CheckStructure(const DataReader& object, const StructureSettings& structure) {
    if (!object.Has("layers")) object.Problem("layers", "expected at least one layer");
    for (size_t i = 0; i < structure.archers.size(); ++i) {
        const Vector3 feet = structure.archers[i].position;
        if (structure.Supports(feet)) continue;
        object.Problem(fmt::format("archers[{}].position", i),
                       fmt::format("expected feet on top of a piece (at most {} m above it), found [{}, {}, {}]",
                                   StandHeight, feet.x, feet.y, feet.z));
    }
}

/// The box around a turned piece.
void PieceBounds(const StructureSettings::Piece& piece, Vector3& low, Vector3& high) {
    const engine::Quaternion turn = engine::math::Euler(piece.rotation);
    low = Vector3(1e9f);
    high = Vector3(-1e9f);
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 sign{corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f};
        const Vector3 at = piece.position + turn * (sign * piece.size);
        low = glm::min(low, at);
        high = glm::max(high, at);
    }
}

}  // namespace

const std::vector<StructureSettings::Material>& StructureSettings::Palette() {
    // Warm light stone and timber read on the green ground and apart from the red crews.
    static const std::vector<Material> palette{
        {"stone", "#C9C1AE"}, {"darkStone", "#9A9282"}, {"timber", "#8A5A32"},
        {"plank", "#B58650"}, {"iron", "#5C6068"},     {"roof", "#6B5E57"},
        {"banner", "#E8D36A"},
    };
    return palette;
}

std::string_view StructureSettings::Colour(std::string_view material) {
    for (const Material& each : Palette())
        if (each.name == material) return each.colour;
    return {};
}

bool StructureSettings::Supports(Vector3 feet) const {
    for (const Layer& layer : layers) {
        for (const Piece& piece : layer.pieces) {
            Vector3 low;
            Vector3 high;
            PieceBounds(piece, low, high);
            const bool over = feet.x >= low.x && feet.x <= high.x && feet.z >= low.z && feet.z <= high.z;
            if (over && feet.y >= high.y - StandSink && feet.y <= high.y + StandHeight) return true;
        }
    }
    return false;
}

const DataTable<StructureSettings>& StructureSettings::Table() {
    static const DataTable<StructureSettings> table(
        {
            {"name", &StructureSettings::name},
            {"position", &StructureSettings::position},
            {"explosionOffcet", &StructureSettings::explosionOffcet},
            {"pieceMass", &StructureSettings::pieceMass, [](float mass) { return mass > 0.0f; },
             "expected a mass above 0"},
            {"layers", &StructureSettings::layers, layerTable, "expected at least one layer"},
            {"toDestroy", &StructureSettings::toDestroy, PieceTable()},
            {"archers", &StructureSettings::archers, archerTable},
        },
        CheckStructure);
    return table;
}

}  // namespace Scenes
