/*
 * Chooses the game-data asset for the stored level, loading the registry on first use and keeping
 * it in statics until Reset.
 */
#include "game/Template/Scriptable/GameDatasManagerObject.h"

#include "game/Template/Scriptable/Resources.h"

namespace Template::Scriptable {

std::shared_ptr<GameDatasManagerObject> GameDatasManagerObject::Instance;
std::shared_ptr<AbstractSavesDataObject> GameDatasManagerObject::SavesData;
bool GameDatasManagerObject::IsNull = false;

std::string GameDatasManagerObject::GetGameDataByLevel() {
    if (!Instance && !IsNull) {
        SavesData = GameDataObject::GetData(true)->main.saves;
        Instance = Resources::LoadGameTypes();
        // Remembers a failed search, so later calls skip it and answer "GameData" at once.
        IsNull = Instance == nullptr;
    }
    if (!Instance) return "GameData";
    const int level = SavesData ? SavesData->GetPref(Prefs::Level).AsInt() : 0;
    for (const LevelAndGameData& record : Instance->gameDatas) {
        if (record.levelID != level) continue;
        // The first matching record ends the search even if it has no asset, in which case the
        // standard name is used.
        return record.gameData ? record.gameData->name : "GameData";
    }
    return "GameData";
}

void GameDatasManagerObject::Reset() {
    Instance.reset();
    SavesData.reset();
    IsNull = false;
}

}  // namespace Template::Scriptable
