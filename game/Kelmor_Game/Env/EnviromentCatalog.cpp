#include "game/Kelmor_Game/Env/EnviromentCatalog.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/platform/DataTable.h"
#include "engine/render/Colors.h"
#include "game/Template/Scriptable/ContentFile.h"

namespace Kelmor_Game::Env {
namespace {

using engine::DataReader;
using engine::DataTable;

// Must name the same kinds as the table in PropShapes: a kind missing there passes this check but
// builds nothing. The error text in ReadVariant repeats the list as well.
constexpr std::array<std::string_view, 11> PropKinds{
    "tree", "pine", "snowyPine", "bush", "rock", "snowdrift", "dune", "cactus", "hill", "mountain", "mesa"};

bool IsHexColor(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    // The leading # is optional, so "#4E9A3A" and "4E9A3A" both pass, while a three-digit short
    // form fails. The cast is needed because isxdigit is undefined for negative char values.
    return (text.size() == 6 || text.size() == 8) && std::all_of(text.begin(), text.end(), [](char c) {
               return std::isxdigit(static_cast<unsigned char>(c));
           });
}

std::optional<engine::Color> ReadColor(const DataReader& reader, std::string_view field) {
    // An absent colour is no mistake; the caller keeps its default or leaves the value unset.
    if (!reader.Has(field)) return std::nullopt;
    std::string text;
    reader.Read(field, text);
    // Checked before FromHex, so that only well-formed text is converted.
    if (!IsHexColor(text)) {
        reader.Problem(field, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + text + "\"");
        return std::nullopt;
    }
    return engine::Colors::FromHex(text);
}

/// A colour written "#RRGGBB" or "#RRGGBBAA" into `member`, which keeps its value when the field is left out.
template <class Record, class Value, Value Record::*member>
void ReadColorInto(const DataReader& reader, std::string_view field, Record& record) {
    if (const std::optional<engine::Color> color = ReadColor(reader, field)) record.*member = *color;
}

void CheckFogRange(const DataReader& fog, const FogOptions& options) {
    if (options.min < 0.0f || options.max <= options.min)
        fog.Problem("max", "expected 0 <= min < max (fog starts at min and hides everything at max)");
}

void ReadLightIntensity(const DataReader& entry, std::string_view field, EnviromentVariant& variant) {
    if (!entry.Has(field)) return;
    float intensity = 1.0f;
    entry.Read(field, intensity);
    variant.lightIntensity = intensity;
}

void ReadPropKind(const DataReader& props, std::string_view field, EnviromentVariant::Props& added) {
    props.Read(field, added.kind);
    if (!EnviromentCatalog::IsPropKind(added.kind))
        props.Problem(field,
                      "expected one of tree, pine, snowyPine, bush, rock, snowdrift, dune, cactus, "
                      "hill, mountain, mesa; found \"" +
                          added.kind + "\"");
}

void ReadPropColor(const DataReader& props, std::string_view field, EnviromentVariant::Props& added) {
    added.color = ReadColor(props, field);
}

const DataTable<EnviromentVariant>& VariantTable() {
    static const DataTable<FogOptions> fogTable(
        {
            {"color", ReadColorInto<FogOptions, engine::Color, &FogOptions::color>},
            {"min", &FogOptions::min},
            {"max", &FogOptions::max},
            {"lightRot", &FogOptions::lightRot},
            {"shadowLength", &FogOptions::shadowLength, [](int length) { return length >= 0; },
             "expected a distance of 0 or more"},
        },
        CheckFogRange);
    static const DataTable<EnviromentVariant::Props> propsTable{
        {"kind", ReadPropKind},
        {"count", &EnviromentVariant::Props::count, [](int count) { return count >= 0 && count <= 500; },
         "expected 0 to 500 props"},
        {"color", ReadPropColor},
    };
    static const DataTable<EnviromentVariant> table{
        {"name", &EnviromentVariant::name, [](const std::string& name) { return !name.empty(); },
         "expected a name, such as \"meadow\""},
        {"fog", &EnviromentVariant::fog, fogTable},
        {"sky", ReadColorInto<EnviromentVariant, std::optional<engine::Color>, &EnviromentVariant::sky>},
        {"light", ReadColorInto<EnviromentVariant, std::optional<engine::Color>, &EnviromentVariant::light>},
        {"lightIntensity", ReadLightIntensity},
        {"ambient",
         ReadColorInto<EnviromentVariant, std::optional<engine::Color>, &EnviromentVariant::ambient>},
        {"terrain", ReadColorInto<EnviromentVariant, engine::Color, &EnviromentVariant::terrain>},
        {"props", &EnviromentVariant::props, propsTable},
    };
    return table;
}

}  // namespace

bool EnviromentCatalog::IsPropKind(std::string_view kind) {
    // The match is exact and case-sensitive: "pine" is known, "Pine" is not.
    return std::find(PropKinds.begin(), PropKinds.end(), kind) != PropKinds.end();
}

std::vector<EnviromentVariant> EnviromentCatalog::Load(engine::DataProblems& problems) {
    struct CatalogFile {
        std::vector<EnviromentVariant> enviroments;
    };
    static const DataTable<CatalogFile> fileTable{{"enviroments", &CatalogFile::enviroments, VariantTable()}};
    CatalogFile read;
    fileTable.Read(Template::Scriptable::ContentFile::Read(std::string(File), problems), read);
    return std::move(read.enviroments);
}

}  // namespace Kelmor_Game::Env
