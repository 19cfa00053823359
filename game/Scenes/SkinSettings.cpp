#include "game/Scenes/SkinSettings.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <utility>

#include "engine/platform/DataTable.h"
#include "engine/render/Colors.h"
#include "game/Kelmor_Game/UI/GameSprite.h"
#include "game/Template/Scriptable/ContentFile.h"

namespace Scenes {

using engine::DataReader;
using engine::DataTable;
using Kelmor_Game::UI::Skins::SkinObject;
using Skin = SkinSettings::Skin;

namespace {

constexpr std::array<std::pair<std::string_view, SkinSettings::TowerStyle>, 7> Styles{{
    {"keep", SkinSettings::TowerStyle::Keep},
    {"stone", SkinSettings::TowerStyle::Stone},
    {"timber", SkinSettings::TowerStyle::Timber},
    {"ice", SkinSettings::TowerStyle::Ice},
    {"gold", SkinSettings::TowerStyle::Gold},
    {"dark", SkinSettings::TowerStyle::Dark},
    {"sand", SkinSettings::TowerStyle::Sand},
}};

bool IsHexColour(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    return (text.size() == 6 || text.size() == 8) && std::all_of(text.begin(), text.end(), [](char c) {
               return std::isxdigit(static_cast<unsigned char>(c));
           });
}

template <class Record, engine::Color Record::*member>
void ReadColour(const DataReader& object, std::string_view field, Record& record) {
    if (!object.Has(field)) return;
    std::string text;
    object.Read(field, text);
    if (IsHexColour(text))
        record.*member = engine::Colors::FromHex(text);
    else
        object.Problem(field, "expected a colour \"#RRGGBB\", found \"" + text + "\"");
}

void ReadStyle(const DataReader& object, std::string_view field, SkinSettings::TowerLook& look) {
    if (!object.Has(field)) return;
    std::string name;
    object.Read(field, name);
    const auto found =
        std::find_if(Styles.begin(), Styles.end(), [&](const auto& entry) { return entry.first == name; });
    if (found != Styles.end())
        look.style = found->second;
    else
        object.Problem(
            field,
            "expected a tower style: keep, stone, timber, ice, gold, dark or sand, found \"" + name + "\"");
}

bool NotBlank(const std::string& text) {
    return !text.empty();
}

bool Positive(float value) {
    return value > 0.0f;
}

bool AllPositive(engine::Vector3 scale) {
    return scale.x > 0.0f && scale.y > 0.0f && scale.z > 0.0f;
}

using Look = SkinSettings::TowerLook;
using Podium = SkinSettings::PodiumLook;
using Preview = SkinObject::PreviewOptions;
using Chest = SkinObject::ChestOptions;

const DataTable<Look> towerTable{
    {"style", ReadStyle},
    {"body", ReadColour<Look, &Look::body>},
    {"trim", ReadColour<Look, &Look::trim>},
    {"top", ReadColour<Look, &Look::top>},
};

const DataTable<Podium> podiumTable{
    {"frame", ReadColour<Podium, &Podium::frame>},
    {"light", ReadColour<Podium, &Podium::light>},
    {"dark", ReadColour<Podium, &Podium::dark>},
};

const DataTable<SkinSettings::PitShift> pitTable{
    {"offcet", &SkinSettings::PitShift::offcet},
    {"personsOffcet", &SkinSettings::PitShift::personsOffcet},
};

const DataTable<Preview> previewTable{
    {"localPos", &Preview::localPos},
    {"localRot", &Preview::localRot},
    {"localScale", &Preview::localScale, AllPositive, "expected a scale [x, y, z] above 0 on every axis"},
};

const DataTable<Chest> chestTable{
    {"scaleDivider", &Chest::scaleDivider, Positive, "expected a divider above 0"},
};

const DataTable<Skin> skinTable{
    {"name", &Skin::name, NotBlank, "expected a text-table key"},
    {"tower", &Skin::tower, towerTable},
    {"position", &Skin::position},
    {"rotation", &Skin::rotation},
    {"podium", &Skin::podium, podiumTable},
    {"pits", &Skin::pits, pitTable},
    {"preview", &Skin::preview, previewTable},
    {"chest", &Skin::chest, chestTable},
};

const DataTable<SkinSettings> fileTable{
    {"skins", &SkinSettings::skins, skinTable,
     "expected at least one skin: skin 0 is the bastion's first look"},
};

}  // namespace

SkinSettings SkinSettings::Load(engine::DataProblems& problems) {
    SkinSettings settings;
    const DataReader file = Template::Scriptable::ContentFile::Read(File, problems);
    if (file.Loaded()) fileTable.Read(file, settings);
    if (settings.skins.empty()) settings.skins.emplace_back();
    return settings;
}

const SkinSettings& SkinSettings::Shipped() {
    static const SkinSettings shipped = [] {
        engine::DataProblems problems;
        SkinSettings read = Load(problems);
        engine::LogDataProblems(problems);
        return read;
    }();
    return shipped;
}

std::string SkinSettings::TowerName(int skin) {
    return fmt::format("Skin Tower {}", skin);
}

std::string SkinSettings::PodiumName(int skin, int pit) {
    return fmt::format("Skin Podium {} {}", skin, pit);
}

std::vector<SkinObject> SkinSettings::Objects(int pits, int pictureSize) const {
    std::vector<SkinObject> objects;
    objects.reserve(skins.size());
    for (size_t i = 0; i < skins.size(); ++i) {
        const Skin& skin = skins[i];
        const int id = static_cast<int>(i);
        SkinObject& object = objects.emplace_back();
        object.name = skin.name;
        object.icon = Kelmor_Game::UI::GameSprite::Tower;
        object.rnTexture = std::make_shared<engine::RenderTexture>(pictureSize, pictureSize);
        object.tower = {TowerName(id), skin.position, skin.rotation};
        object.podiums.podiumLevels.clear();
        object.podiums.offcets.clear();
        object.podiums.personsOffcet.clear();
        for (int pit = 0; pit < pits; ++pit) {
            const PitShift shift =
                pit < static_cast<int>(skin.pits.size()) ? skin.pits[static_cast<size_t>(pit)] : PitShift{};
            object.podiums.podiumLevels.push_back(PodiumName(id, pit));
            object.podiums.offcets.push_back(shift.offcet);
            object.podiums.personsOffcet.push_back(shift.personsOffcet);
        }
        object.preview = skin.preview;
        object.chest = skin.chest;
    }
    return objects;
}

}  // namespace Scenes
