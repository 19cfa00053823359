#include "game/Template/Scriptable/GameDataObject.h"

#include <spdlog/spdlog.h>

#include "game/Template/Managers/GameContext.h"
#include "game/Template/Managers/LevelInstanceId.h"
#include "game/Template/Scriptable/GameDatasManagerObject.h"
#include "game/Template/Scriptable/Resources.h"

namespace Template::Scriptable {

const std::optional<std::map<std::string, std::shared_ptr<GameDataObject>>>&
GameDataObject::CachedGameDatas() {
    return Managers::GameContext::Get().assets.cachedGameDatas;
}

std::optional<std::string> GameDataObject::BossOptions::IsNextBossLevel(int id) const {
    for (const BossLevels& entry : levelsCount) {
        if (Managers::LevelInstanceId::Of(entry.gameLevel) == id) return entry.bossLevel;
    }
    return std::nullopt;
}

std::string GameDataObject::TutorTypeName(TutorType type) {
    return type == TutorType::BombTutorial ? "BombTutorial" : std::to_string(static_cast<int>(type));
}

std::optional<GameDataObject::TutorType> GameDataObject::ParseTutorType(std::string_view name) {
    if (name == "BombTutorial") return TutorType::BombTutorial;
    return std::nullopt;
}

void GameDataObject::CacheGameDatas() {
    std::map<std::string, std::shared_ptr<GameDataObject>> cache;
    for (const std::string& name : Resources::GameDataNames()) {
        if (std::shared_ptr<GameDataObject> asset = Resources::LoadGameData(name)) cache.emplace(name, asset);
    }
    Managers::GameContext::Get().assets.cachedGameDatas = std::move(cache);
}

std::shared_ptr<GameDataObject> GameDataObject::GetData(bool getStandardData) {
    const std::string name = getStandardData ? "GameData" : GameDatasManagerObject::GetGameDataByLevel();
    std::shared_ptr<GameDataObject> asset;
    if (const auto& cached = CachedGameDatas()) {
        const auto found = cached->find(name);
        if (found != cached->end())
            asset = found->second;
        else
            spdlog::error(
                "Dorvik: the cached game datas have no \"{}\"; add GameData/{}.json or fix the registry",
                name, name);
    } else {
        asset = Resources::LoadGameData(name);
    }
    if (!asset) {
        spdlog::error("Dorvik: GameData missing. Go to Menu>Tools>Dorvik...");
        asset = std::make_shared<GameDataObject>();
        asset->name = name;
    }
    if (!getStandardData && !asset->main.saves) asset->main.saves = GetData(true)->main.saves;
    return asset;
}

GameDataObject::GDOMain GameDataObject::GetMain(bool getStandardData) {
    return GetData(getStandardData)->main;
}

}  // namespace Template::Scriptable
