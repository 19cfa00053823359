#include "game/Template/Scriptable/detail/GameDataObjectReader.h"

#include "engine/platform/DataTable.h"
#include "game/Kelmor_Game/Gameplay/ArrowSkins.h"
#include "game/Template/Scriptable/Resources.h"
#include "game/Template/Scriptable/SavesDataObjectPrefs.h"

namespace Template::Scriptable::detail {
namespace {

using engine::DataReader;
using engine::DataTable;

// Collects the listed keys in file order. An entry with an unknown key is reported and dropped,
// while one with an unknown type is kept with the key's declared type. Duplicates are not filtered
// here; the store's lookup uses the first.
void ReadPrefsValues(const DataReader& saves, std::vector<SavesDataObjectPrefs::PrefsValue>& out) {
    saves.ReadObjects("prefsValues", [&out](const DataReader& item) {
        item.RejectUnknown({"pref", "savePref"});
        std::string key;
        std::string type;
        item.Read("pref", key);
        const std::optional<Prefs> pref = ParsePrefs(key);
        if (!pref)
            return item.Problem(
                "pref", "expected the name of a preference key such as \"Points\", found \"" + key + "\"");
        // Starts with the type declared for the key, so `savePref` is needed in the data only to
        // override it.
        SavesDataObjectPrefs::PrefsValue value{
            .name = PrefsName(*pref), .pref = *pref, .savePref = DeclaredType(*pref)};
        if (item.Has("savePref")) {
            item.Read("savePref", type);
            const std::optional<PrefType> parsed = ParsePrefType(type);
            if (parsed)
                value.savePref = *parsed;
            else
                item.Problem("savePref",
                             "expected \"String\", \"Int\", \"Float\" or \"Bool\", found \"" + type + "\"");
        }
        out.push_back(value);
    });
}

void ReadTutorType(const DataReader& item, std::string_view field, GameDataObject::TutorialLevels& entry) {
    std::string type = GameDataObject::TutorTypeName(entry.type);
    item.Read(field, type);
    if (const auto parsed = GameDataObject::ParseTutorType(type))
        entry.type = *parsed;
    else
        item.Problem(field, "expected a tutorial type (\"BombTutorial\"), found \"" + type + "\"");
}

}  // namespace

// Returns the shared store for the chosen backend, or nullptr when the backend's name is unknown.
// An asset without a "backend" field gets "json", the value set before the read.
std::shared_ptr<AbstractSavesDataObject> GameDataObjectReader::ReadSaves(const DataReader& saves) {
    saves.RejectUnknown({"backend", "prefsValues"});
    std::string backend = "json";
    saves.Read("backend", backend);
    if (backend == "json") {
        // A stray key list is reported, but the json store is still returned.
        if (saves.Has("prefsValues"))
            saves.Problem("prefsValues", "only the \"prefs\" backend takes prefsValues");
        return Resources::SharedStore(backend);
    }
    if (backend != "prefs") {
        saves.Problem("backend", "expected \"json\" or \"prefs\", found \"" + backend + "\"");
        return nullptr;
    }
    // The static cast does no check at run time; it relies on SharedStore giving a
    // SavesDataObjectPrefs for "prefs".
    auto store = std::static_pointer_cast<SavesDataObjectPrefs>(Resources::SharedStore(backend));
    std::vector<SavesDataObjectPrefs::PrefsValue> values;
    if (saves.Has("prefsValues")) {
        ReadPrefsValues(saves, values);
    } else {
        // Without a list in the data, the store knows every key, each with its declared type.
        for (Prefs key : AllPrefs()) values.push_back({PrefsName(key), key, DeclaredType(key)});
    }
    // Names are left out of the comparison because they are derived from the key.
    const auto same = [](const auto& a, const auto& b) {
        return a.pref == b.pref && a.savePref == b.savePref;
    };
    // The first asset to bring keys defines the shared store. Later ones must list the same keys
    // and types in the same order; otherwise the difference is reported and the first list stays
    // in force, so loading another asset can't change how values are already stored.
    if (store->prefsValues.empty()) {
        store->prefsValues = std::move(values);
        store->SetNames();
    } else if (!std::equal(values.begin(), values.end(), store->prefsValues.begin(), store->prefsValues.end(),
                           same)) {
        saves.Problem("prefsValues",
                      "every asset shares one \"prefs\" store; list the same keys as the asset loaded first");
    }
    return store;
}

const DataTable<GameDataObject>& GameDataObjectReader::Table() {
    using Asset = GameDataObject;
    static const DataTable<Asset::GDOMain> mainTable{
        {"playerTemplate", &Asset::GDOMain::playerTemplate},
        {"canvas", &Asset::GDOMain::canvas},
        {"saves",
         [](const DataReader& main, std::string_view field, Asset::GDOMain& out) {
             if (std::optional<DataReader> saves = main.Object(field)) out.saves = ReadSaves(*saves);
         }},
        {"startByTap", &Asset::GDOMain::startByTap},
        {"levelList", &Asset::GDOMain::levelList},
        {"randomLevelList", &Asset::GDOMain::randomLevelList},
    };
    static const DataTable<DebugLevel> debugTable{
        {"levelID", &DebugLevel::levelID},
        {"isDebugLevel", &DebugLevel::isDebugLevel},
    };
    static const DataTable<Asset::TutorialLevels> tutorialTable{
        {"type", ReadTutorType},
        {"level", &Asset::TutorialLevels::level},
    };
    static const DataTable<Asset::AfterEndGame> afterTable{
        // Both are added to each enemy archer's own numbers, then rounded.
        {"arrowBonus", &Asset::AfterEndGame::arrowBonus, [](float add) { return add >= 0.0f && add <= 5.0f; },
         "expected 0 to 5 projectiles added per shot"},
        {"heathBonus", &Asset::AfterEndGame::heathBonus, [](float add) { return add >= 0.0f && add <= 5.0f; },
         "expected 0 to 5 health added to each enemy archer (1.5 makes 3 into 4)"},
        {"missPercent", &Asset::AfterEndGame::missPercent},
        {"missCount", &Asset::AfterEndGame::missCount},
        {"rewardBonus", &Asset::AfterEndGame::rewardBonus},
        {"powerBonus", &Asset::AfterEndGame::powerBonus},
        {"skin", &Asset::AfterEndGame::skin,
         [](const std::string& skin) { return skin.empty() || Kelmor_Game::Gameplay::ArrowSkins::Has(skin); },
         "expected an arrow skin (\"DarkSteel\") or \"\" for the plain arrow"},
    };
    static const DataTable<Asset::KeysOptions> keysTable{
        {"keyTemplate", &Asset::KeysOptions::keyTemplate},
        {"chance", &Asset::KeysOptions::chance},
    };
    static const DataTable<Asset::BossLevels> bossLevelTable{
        {"gameLevel", &Asset::BossLevels::gameLevel},
        {"bossLevel", &Asset::BossLevels::bossLevel},
    };
    static const DataTable<Asset::BossOptions> bossTable{
        {"levelsCount", &Asset::BossOptions::levelsCount, bossLevelTable},
        {"bossFrequacy", &Asset::BossOptions::bossFrequacy},
    };
    static const DataTable<Asset> table{
        {"main", &Asset::main, mainTable},
        {"sounds", &Asset::sounds},
        {"units", &Asset::units},
        {"enventDeathForce", &Asset::enventDeathForce},
        {"DebugLevel", &Asset::DebugLevel, debugTable},
        {"tutorialLevels", &Asset::tutorialLevels, tutorialTable},
        {"afterGameOptions", &Asset::afterGameOptions, afterTable},
        {"keysOptions", &Asset::keysOptions, keysTable},
        {"bossOptions", &Asset::bossOptions, bossTable},
        {"devBuild", &Asset::devBuild},
        {"enableKeysSpawn", &Asset::enableKeysSpawn},
        {"maxArrowsCount", &Asset::maxArrowsCount},
    };
    return table;
}

std::shared_ptr<GameDataObject> GameDataObjectReader::ReadGameData(const DataReader& file, std::string name) {
    auto asset = std::make_shared<GameDataObject>();
    asset->name = std::move(name);
    Table().Read(file, *asset);
    return asset;
}

std::shared_ptr<GameDatasManagerObject> GameDataObjectReader::ReadGameTypes(const DataReader& file) {
    auto registry = std::make_shared<GameDatasManagerObject>();
    registry->name = "GameTypes";
    file.RejectUnknown({"gameDatas"});
    file.ReadObjects("gameDatas", [&registry](const DataReader& item) {
        item.RejectUnknown({"levelID", "gameData"});
        GameDatasManagerObject::LevelAndGameData record;
        std::string gameData;
        item.Read("levelID", record.levelID);
        item.Read("gameData", gameData);
        // The registry's own name is refused because it doesn't name a game-data asset. The name
        // is checked before the load, so one that fails IsSafeName never reaches LoadGameData.
        if (gameData == "GameTypes" || !Resources::IsSafeName(gameData)) {
            item.Problem("gameData", "expected the name of a game-data asset, found \"" + gameData + "\"");
        } else {
            record.gameData = Resources::LoadGameData(gameData);
            if (!record.gameData)
                item.Problem("gameData", "no game-data asset \"" + gameData + "\" (looked for " +
                                             Resources::GameDataFile(gameData) + ")");
        }
        // The record is added even when its asset was refused or not found, so the list keeps one
        // record per entry in the file. Code that walks `gameDatas` has to expect records without
        // game data.
        registry->gameDatas.push_back(record);
    });
    return registry;
}

}  // namespace Template::Scriptable::detail
