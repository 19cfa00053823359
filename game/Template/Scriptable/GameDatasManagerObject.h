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

    /// The registry GetGameDataByLevel found, or empty.
    static const std::shared_ptr<GameDatasManagerObject>& Instance();
    /// GetGameDataByLevel looked for the registry and it does not exist.
    static bool IsNull();

    /// The name of the game-data asset for the stored Level (read from the standard store): the
    /// registry's first record with that level index, else "GameData". The registry is looked
    /// for once per game.
    static std::string GetGameDataByLevel();
};

}  // namespace Template::Scriptable
