#include "game/Template/Scriptable/detail/GameDataObjectReader.h"

#include "game/Template/Scriptable/Resources.h"
#include "game/Template/Scriptable/SavesDataObjectPrefs.h"

namespace Template::Scriptable::detail {
namespace {

using engine::DataReader;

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

}  // namespace

std::shared_ptr<AbstractSavesDataObject> GameDataObjectReader::ReadSaves(const DataReader& saves) {
    saves.RejectUnknown({"backend", "prefsValues"});
    std::string backend = "json";
    saves.Read("backend", backend);
    if (backend == "json") {
        if (saves.Has("prefsValues"))
            saves.Problem("prefsValues", "only the \"prefs\" backend takes prefsValues");
        return Resources::SharedStore(backend);
    }
    if (backend != "prefs") {
        saves.Problem("backend", "expected \"json\" or \"prefs\", found \"" + backend + "\"");
        return nullptr;
    }
    auto store = std::static_pointer_cast<SavesDataObjectPrefs>(Resources::SharedStore(backend));
    std::vector<SavesDataObjectPrefs::PrefsValue> values;
    if (saves.Has("prefsValues")) {
        ReadPrefsValues(saves, values);
    } else {
        for (Prefs key : AllPrefs()) values.push_back({PrefsName(key), key, DeclaredType(key)});
    }
    const auto same = [](const auto& a, const auto& b) {
        return a.pref == b.pref && a.savePref == b.savePref;
    };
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

void GameDataObjectReader::ReadMain(const DataReader& main, GameDataObject::GDOMain& out) {
    main.RejectUnknown({"playerTemplate", "canvas", "saves", "startByTap", "levelList", "randomLevelList"});
    main.Read("playerTemplate", out.playerTemplate);
    main.Read("canvas", out.canvas);
    if (std::optional<DataReader> saves = main.Object("saves")) out.saves = ReadSaves(*saves);
    main.Read("startByTap", out.startByTap);
    main.Read("levelList", out.levelList);
    main.Read("randomLevelList", out.randomLevelList);
}

void GameDataObjectReader::ReadSections(const DataReader& file, GameDataObject& out) {
    if (std::optional<DataReader> debug = file.Object("DebugLevel")) {
        debug->RejectUnknown({"levelID", "isDebugLevel"});
        debug->Read("levelID", out.DebugLevel.levelID);
        debug->Read("isDebugLevel", out.DebugLevel.isDebugLevel);
    }
    file.ReadObjects("tutorialLevels", [&out](const DataReader& item) {
        item.RejectUnknown({"type", "level"});
        GameDataObject::TutorialLevels entry;
        std::string type = GameDataObject::TutorTypeName(entry.type);
        item.Read("type", type);
        if (const auto parsed = GameDataObject::ParseTutorType(type))
            entry.type = *parsed;
        else
            item.Problem("type", "expected a tutorial type (\"BombTutorial\"), found \"" + type + "\"");
        item.Read("level", entry.level);
        out.tutorialLevels.push_back(entry);
    });
    if (std::optional<DataReader> after = file.Object("afterGameOptions")) {
        after->RejectUnknown(
            {"arrowBonus", "heathBonus", "missPercent", "missCount", "rewardBonus", "powerBonus", "skin"});
        GameDataObject::AfterEndGame& a = out.afterGameOptions;
        after->Read("arrowBonus", a.arrowBonus);
        after->Read("heathBonus", a.heathBonus);
        after->Read("missPercent", a.missPercent);
        after->Read("missCount", a.missCount);
        after->Read("rewardBonus", a.rewardBonus);
        after->Read("powerBonus", a.powerBonus);
        after->Read("skin", a.skin);
    }
    if (std::optional<DataReader> keys = file.Object("keysOptions")) {
        keys->RejectUnknown({"keyTemplate", "chance"});
        keys->Read("keyTemplate", out.keysOptions.keyTemplate);
        keys->Read("chance", out.keysOptions.chance);
    }
    if (std::optional<DataReader> boss = file.Object("bossOptions")) {
        boss->RejectUnknown({"levelsCount", "bossFrequacy"});
        boss->ReadObjects("levelsCount", [&out](const DataReader& item) {
            item.RejectUnknown({"gameLevel", "bossLevel"});
            GameDataObject::BossLevels entry;
            item.Read("gameLevel", entry.gameLevel);
            item.Read("bossLevel", entry.bossLevel);
            out.bossOptions.levelsCount.push_back(entry);
        });
        boss->Read("bossFrequacy", out.bossOptions.bossFrequacy);
    }
}

std::shared_ptr<GameDataObject> GameDataObjectReader::ReadGameData(const DataReader& file, std::string name) {
    auto asset = std::make_shared<GameDataObject>();
    asset->name = std::move(name);
    file.RejectUnknown({"DebugLevel", "main", "sounds", "units", "enventDeathForce", "tutorialLevels",
                        "afterGameOptions", "keysOptions", "bossOptions", "devBuild", "enableKeysSpawn",
                        "maxArrowsCount"});
    if (std::optional<DataReader> main = file.Object("main")) ReadMain(*main, asset->main);
    file.Read("sounds", asset->sounds);
    file.Read("units", asset->units);
    file.Read("enventDeathForce", asset->enventDeathForce);
    ReadSections(file, *asset);
    file.Read("devBuild", asset->devBuild);
    file.Read("enableKeysSpawn", asset->enableKeysSpawn);
    file.Read("maxArrowsCount", asset->maxArrowsCount);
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
        if (gameData == "GameTypes" || !Resources::IsSafeName(gameData)) {
            item.Problem("gameData", "expected the name of a game-data asset, found \"" + gameData + "\"");
        } else {
            record.gameData = Resources::LoadGameData(gameData);
            if (!record.gameData)
                item.Problem("gameData", "no game-data asset \"" + gameData + "\" (looked for " +
                                             Resources::GameDataFile(gameData) + ")");
        }
        registry->gameDatas.push_back(record);
    });
    return registry;
}

}  // namespace Template::Scriptable::detail
