#include "game/Scenes/RouletteSettings.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/platform/DataTable.h"
#include "game/Template/Scriptable/ContentFile.h"

namespace Scenes {

using engine::DataReader;
using engine::DataTable;
using SectorType = Kelmor_Game::UI::UIRouletteLogic::SectorType;
using Sector = RouletteSettings::Sector;

namespace {

constexpr std::array<std::pair<std::string_view, SectorType>, 4> TypeNames{{
    {"X2", SectorType::X2},
    {"X3", SectorType::X3},
    {"X4", SectorType::X4},
    {"Chest", SectorType::Chest},
}};

void ReadType(const DataReader& object, std::string_view field, Sector& sector) {
    if (!object.Has(field)) {
        object.Problem(field, "expected a sector type, one of \"X2\", \"X3\", \"X4\", \"Chest\"");
        return;
    }
    std::string name;
    object.Read(field, name);
    const auto found = std::find_if(TypeNames.begin(), TypeNames.end(),
                                    [&name](const auto& entry) { return entry.first == name; });
    if (found != TypeNames.end()) {
        sector.sectorType = found->second;
    } else {
        object.Problem(field, "expected one of \"X2\", \"X3\", \"X4\", \"Chest\", found \"" + name + "\"");
    }
}

bool InPointerRange(float angle) {
    return angle >= 0.0f && angle <= 360.0f;
}

const DataTable<Sector> sectorTable{
    {
        {"type", ReadType},
        {"leftAngle", &Sector::leftAngle, InPointerRange, "expected a pointer angle from 0 to 360"},
        {"rightAngle", &Sector::rightAngle, InPointerRange, "expected a pointer angle from 0 to 360"},
    },
    [](const DataReader& object, const Sector& sector) {
        if (sector.rightAngle <= sector.leftAngle)
            object.Problem("rightAngle", "expected an angle above leftAngle");
    }};

/// A layout has as many sectors as its name says, and no two of them overlap.
void CheckLayout(const DataReader& file, std::string_view field, const std::vector<Sector>& sectors,
                 int count) {
    if (static_cast<int>(sectors.size()) != count)
        file.Problem(field, fmt::format("expected {} sectors, found {}", count, sectors.size()));
    for (size_t i = 0; i < sectors.size(); ++i) {
        for (size_t j = i + 1; j < sectors.size(); ++j) {
            if (sectors[i].leftAngle < sectors[j].rightAngle && sectors[j].leftAngle < sectors[i].rightAngle)
                file.Problem(fmt::format("{}[{}]", field, j),
                             fmt::format("expected a sector clear of {}[{}], which it overlaps", field, i));
        }
    }
}

/// The layout `index` of RouletteSettings::variants, written as the array `name`.
engine::DataField<RouletteSettings> LayoutField(std::string_view name, size_t index) {
    return {name, [index](const DataReader& object, std::string_view field, RouletteSettings& settings) {
                if (!object.Has(field)) return;
                std::vector<Sector>& sectors = settings.variants[index];
                sectors.clear();
                object.ReadObjects(field, [&sectors](const DataReader& item) {
                    sectorTable.Read(item, sectors.emplace_back());
                });
                CheckLayout(object, field, sectors, RouletteSettings::SectorCounts[index]);
            }};
}

const DataTable<RouletteSettings> fileTable{
    {"chance", &RouletteSettings::chance, [](float chance) { return chance >= 0.0f && chance <= 1.0f; },
     "expected a chance from 0 to 1"},
    LayoutField("variant4", 0),
    LayoutField("variant5", 1),
    LayoutField("variant6", 2),
};

}  // namespace

std::array<std::vector<Sector>, 3> RouletteSettings::EvenLayouts() {
    // The middle pays most; the chest waits at the end the pointer starts from.
    constexpr std::array<SectorType, 6> Order{SectorType::Chest, SectorType::X2, SectorType::X3,
                                              SectorType::X4,    SectorType::X3, SectorType::X2};
    std::array<std::vector<Sector>, 3> layouts;
    for (size_t i = 0; i < layouts.size(); ++i) {
        const int count = SectorCounts[i];
        const float width = Kelmor_Game::UI::UIRouletteLogic::SwingTo / static_cast<float>(count);
        for (int s = 0; s < count; ++s)
            layouts[i].push_back({Order[static_cast<size_t>(s)], width * static_cast<float>(s),
                                  width * static_cast<float>(s + 1)});
    }
    return layouts;
}

RouletteSettings RouletteSettings::Load(engine::DataProblems& problems) {
    RouletteSettings settings;
    const DataReader file = Template::Scriptable::ContentFile::Read(File, problems);
    if (file.Loaded()) fileTable.Read(file, settings);
    return settings;
}

const RouletteSettings& RouletteSettings::Shipped() {
    static const RouletteSettings shipped = [] {
        engine::DataProblems problems;
        RouletteSettings read = Load(problems);
        engine::LogDataProblems(problems);
        return read;
    }();
    return shipped;
}

}  // namespace Scenes
