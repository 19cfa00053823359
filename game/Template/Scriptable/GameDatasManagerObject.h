#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/Template/Scriptable/AbstractSavesDataObject.h"
#include "game/Template/Scriptable/CustomDataAsset.h"
#include "game/Template/Scriptable/GameDataObject.h"

namespace Template::Scriptable {

/// The registry "GameTypes" (data/GameData/GameTypes.json): which game-data asset plays
/// which level index. Optional; without it every level plays the standard asset.
class GameDatasManagerObject : public CustomDataAsset {
public:
    /// A level index and the asset it plays with.
    struct LevelAndGameData {
        int levelID = 0;
        std::shared_ptr<GameDataObject> gameData;
    };

    /// The records, first match wins.
    std::vector<LevelAndGameData> gameDatas;

    /// The loaded registry, or empty.
    static std::shared_ptr<GameDatasManagerObject> Instance;
    /// The standard store, through which the stored level is read.
    static std::shared_ptr<AbstractSavesDataObject> SavesData;
    /// The registry was looked for and does not exist.
    static bool IsNull;

    /// The name of the game-data asset for the stored Level: the registry's first record with
    /// that level index, else "GameData". The registry is looked for once.
    static std::string GetGameDataByLevel();
    /// Forgets the registry and the look-up state.
    static void Reset();
};

}  // namespace Template::Scriptable
