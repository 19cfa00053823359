#include "game/Template/Scriptable/GameDatasManagerObject.h"

#include "game/Template/Managers/GameContext.h"
#include "game/Template/Scriptable/Resources.h"

namespace Template::Scriptable {

namespace {
LoadedAssets& Assets() {
    return Managers::GameContext::Get().assets;
}
}  // namespace

const std::shared_ptr<GameDatasManagerObject>& GameDatasManagerObject::Instance() {
    return Assets().registry;
}

bool GameDatasManagerObject::IsNull() {
    return Assets().registryMissing;
}

std::string GameDatasManagerObject::GetGameDataByLevel() {
    LoadedAssets& assets = Assets();
    if (!assets.registry && !assets.registryMissing) {
        assets.registrySaves = GameDataObject::GetData(true)->main.saves;
        assets.registry = Resources::LoadGameTypes();
        assets.registryMissing = assets.registry == nullptr;
    }
    if (!assets.registry) return "GameData";
    const int level = assets.registrySaves ? assets.registrySaves->GetPref(Prefs::Level).AsInt() : 0;
    for (const LevelAndGameData& record : assets.registry->gameDatas) {
        if (record.levelID != level) continue;
        return record.gameData ? record.gameData->name : "GameData";
    }
    return "GameData";
}

}  // namespace Template::Scriptable
