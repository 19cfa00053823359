#include "game/Kelmor_Game/Env/EnviromentCatalog.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/platform/DataReader.h"
#include "engine/render/Colors.h"
#include "game/Template/Scriptable/ContentFile.h"

namespace Kelmor_Game::Env {
namespace {

using engine::DataReader;

constexpr std::array<std::string_view, 11> PropKinds{
    "tree", "pine", "snowyPine", "bush", "rock", "snowdrift", "dune", "cactus", "hill", "mountain", "mesa"};

bool IsHexColor(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    return (text.size() == 6 || text.size() == 8) && std::all_of(text.begin(), text.end(), [](char c) {
               return std::isxdigit(static_cast<unsigned char>(c));
           });
}

std::optional<engine::Color> ReadColor(const DataReader& reader, std::string_view field) {
    if (!reader.Has(field)) return std::nullopt;
    std::string text;
    reader.Read(field, text);
    if (!IsHexColor(text)) {
        reader.Problem(field, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + text + "\"");
        return std::nullopt;
    }
    return engine::Colors::FromHex(text);
}

FogOptions ReadFog(const DataReader& fog) {
    FogOptions options;
    fog.RejectUnknown({"color", "min", "max", "lightRot", "shadowLength"});
    if (auto color = ReadColor(fog, "color")) options.color = *color;
    fog.Read("min", options.min);
    fog.Read("max", options.max);
    fog.Read("lightRot", options.lightRot);
    fog.Read("shadowLength", options.shadowLength);
    if (options.min < 0.0f || options.max <= options.min)
        fog.Problem("max", "expected 0 <= min < max (fog starts at min and hides everything at max)");
    if (options.shadowLength < 0) fog.Problem("shadowLength", "expected a distance of 0 or more");
    return options;
}

EnviromentVariant ReadVariant(const DataReader& entry) {
    EnviromentVariant variant;
    entry.RejectUnknown({"name", "fog", "sky", "light", "lightIntensity", "ambient", "terrain", "props"});
    entry.Read("name", variant.name);
    if (variant.name.empty()) entry.Problem("name", "expected a name, such as \"meadow\"");
    if (auto fog = entry.Object("fog")) variant.fog = ReadFog(*fog);
    variant.sky = ReadColor(entry, "sky");
    variant.light = ReadColor(entry, "light");
    variant.ambient = ReadColor(entry, "ambient");
    if (entry.Has("lightIntensity")) {
        float intensity = 1.0f;
        entry.Read("lightIntensity", intensity);
        variant.lightIntensity = intensity;
    }
    if (auto terrain = ReadColor(entry, "terrain")) variant.terrain = *terrain;
    entry.ReadObjects("props", [&variant](const DataReader& props) {
        props.RejectUnknown({"kind", "count", "color"});
        EnviromentVariant::Props& added = variant.props.emplace_back();
        props.Read("kind", added.kind);
        props.Read("count", added.count);
        added.color = ReadColor(props, "color");
        if (!EnviromentCatalog::IsPropKind(added.kind))
            props.Problem("kind",
                          "expected one of tree, pine, snowyPine, bush, rock, snowdrift, dune, cactus, "
                          "hill, mountain, mesa; found \"" +
                              added.kind + "\"");
        if (added.count < 0 || added.count > 500) props.Problem("count", "expected 0 to 500 props");
    });
    return variant;
}

}  // namespace

bool EnviromentCatalog::IsPropKind(std::string_view kind) {
    return std::find(PropKinds.begin(), PropKinds.end(), kind) != PropKinds.end();
}

std::vector<EnviromentVariant> EnviromentCatalog::Load(engine::DataProblems& problems) {
    std::vector<EnviromentVariant> variants;
    const DataReader file = Template::Scriptable::ContentFile::Read(std::string(File), problems);
    file.RejectUnknown({"enviroments"});
    file.ReadObjects("enviroments",
                     [&variants](const DataReader& entry) { variants.push_back(ReadVariant(entry)); });
    return variants;
}

}  // namespace Kelmor_Game::Env
