#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Template::Scriptable {

class AbstractSavesDataObject;
class GameDataObject;
class GameDatasManagerObject;

/// What Resources has read for one game, and the look-ups built on it.
struct LoadedAssets {
    using GameDatas = std::map<std::string, std::shared_ptr<GameDataObject>, std::less<>>;

    /// The content folder SetRoot chose; empty for the default.
    std::filesystem::path root;
    GameDatas gameDatas;
    std::shared_ptr<GameDatasManagerObject> gameTypes;
    bool gameTypesLookedFor = false;
    /// The store of each backend kind.
    std::map<std::string, std::shared_ptr<AbstractSavesDataObject>> stores;
    /// Every game-data asset of the folder, once GameDataObject::CacheGameDatas ran.
    std::optional<std::map<std::string, std::shared_ptr<GameDataObject>>> cachedGameDatas;
    /// The level registry as GameDatasManagerObject looked it up, and the store it reads the level from.
    std::shared_ptr<GameDatasManagerObject> registry;
    std::shared_ptr<AbstractSavesDataObject> registrySaves;
    bool registryMissing = false;
};

}  // namespace Template::Scriptable
