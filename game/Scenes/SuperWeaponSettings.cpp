#include "game/Scenes/SuperWeaponSettings.h"

#include <optional>

#include "engine/platform/DataTable.h"
#include "engine/scene/Templates.h"
#include "game/Kelmor_Game/UI/GameSprite.h"
#include "game/Template/Scriptable/ContentFile.h"

namespace Scenes {

using engine::DataReader;
using engine::DataTable;
using Kelmor_Game::SuperWeapons::SuperWeaponObject;
using Template::Scriptable::GameDataObject;
using Unlock = SuperWeaponSettings::Unlock;

namespace {

void ReadSprite(const DataReader& object, std::string_view field, engine::SpriteId& out) {
    std::string name;
    object.Read(field, name);
    if (name.empty()) return;
    if (const std::optional<engine::SpriteId> found = Kelmor_Game::UI::GameSprite::Find(name)) {
        out = *found;
    } else {
        object.Problem(
            field, "expected the name of one of the game's icons, such as \"Bomb\", found \"" + name + "\"");
    }
}

void ReadTemplate(const DataReader& object, std::string_view field, std::string& out) {
    object.Read(field, out);
    if (!out.empty() && !engine::Templates::Has(out))
        object.Problem(field, "expected the name of a template or \"\", found \"" + out + "\"");
}

bool NotBlank(const std::string& text) {
    return !text.empty();
}

const DataTable<SuperWeaponObject> weaponTable{
    {"weaponName", &SuperWeaponObject::weaponName, NotBlank, "expected a text-table key"},
    {"description", &SuperWeaponObject::description},
    {"weaponPoolID", &SuperWeaponObject::weaponPoolID, [](int id) { return id >= 0; },
     "expected a bullet id of 0 or more"},
    {"inHandModel", [](const DataReader& o, std::string_view f,
                       SuperWeaponObject& w) { ReadTemplate(o, f, w.inHandModel); }},
    {"effectModel", [](const DataReader& o, std::string_view f,
                       SuperWeaponObject& w) { ReadTemplate(o, f, w.effectModel); }},
    {"icon", [](const DataReader& o, std::string_view f, SuperWeaponObject& w) { ReadSprite(o, f, w.icon); }},
};

void ReadTutorial(const DataReader& object, std::string_view field, Unlock& unlock) {
    std::string name;
    object.Read(field, name);
    if (!object.Has(field)) return;
    if (const std::optional<GameDataObject::TutorType> type = GameDataObject::ParseTutorType(name)) {
        unlock.tutorialName = *type;
    } else {
        object.Problem(field, "expected a tutorial type, \"BombTutorial\", found \"" + name + "\"");
    }
}

const DataTable<Unlock> unlockTable{
    {"sprite", [](const DataReader& o, std::string_view f, Unlock& u) { ReadSprite(o, f, u.sprite); }},
    {"button", &Unlock::button},
    {"openLevel", &Unlock::openLevel, [](int level) { return level >= 1; },
     "expected a number of completed levels of 1 or more"},
    {"tutorialName", ReadTutorial},
    {"caption", &Unlock::caption, NotBlank, "expected a text-table key"},
};

const DataTable<SuperWeaponSettings> fileTable{
    {"weapons", &SuperWeaponSettings::weapons, weaponTable},
    {"unlocks", &SuperWeaponSettings::unlocks, unlockTable},
    {"delay", &SuperWeaponSettings::delay, [](float seconds) { return seconds >= 0.0f; },
     "expected seconds of 0 or more"},
};

}  // namespace

SuperWeaponSettings SuperWeaponSettings::Load(engine::DataProblems& problems) {
    SuperWeaponSettings settings;
    const DataReader file = Template::Scriptable::ContentFile::Read(File, problems);
    if (file.Loaded()) fileTable.Read(file, settings);
    return settings;
}

const SuperWeaponSettings& SuperWeaponSettings::Shipped() {
    static const SuperWeaponSettings shipped = [] {
        engine::DataProblems problems;
        SuperWeaponSettings read = Load(problems);
        engine::LogDataProblems(problems);
        return read;
    }();
    return shipped;
}

}  // namespace Scenes
