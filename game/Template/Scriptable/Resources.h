#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/DataProblem.h"

namespace Template::Scriptable {

class GameDataObject;
class GameDatasManagerObject;
class AbstractSavesDataObject;

/// The game's assets loadable by name from the content folder (the repository's data/):
/// the game-data asset "GameData" is GameData.json; the folder "GameData" holds it and
/// every GameData/NAME.json (except the registry GameData/GameTypes.json). An asset is read
/// once per game (an engine's GameContext) and shared; so is the store each backend kind
/// ("json", "prefs") makes.
class Resources {
public:
    /// The content folder: the one SetRoot chose for the current game, else engine::ContentFolder.
    static std::filesystem::path Root();
    /// Uses another content folder (tools and tests); empty goes back to the default.
    static void SetRoot(const std::filesystem::path& root);
    /// True for names made of letters, digits, '_', '-', '.' and spaces, which stay inside their folder.
    static bool IsSafeName(std::string_view name);
    /// File of a game-data asset, relative to Root(): "GameData.json" or "GameData/NAME.json".
    static std::string GameDataFile(std::string_view name);
    /// Names of the game-data assets of the folder "GameData", the standard one first.
    static std::vector<std::string> GameDataNames();

    /// The game-data asset with this name, or nullptr when there is none. Problems in the
    /// file are logged, or appended to `problems` when given.
    static std::shared_ptr<GameDataObject> LoadGameData(std::string_view name,
                                                        engine::DataProblems* problems = nullptr);
    /// The registry "GameTypes", or nullptr when it does not exist.
    static std::shared_ptr<GameDatasManagerObject> LoadGameTypes(engine::DataProblems* problems = nullptr);
    /// The store of a backend kind, made once per game.
    static std::shared_ptr<AbstractSavesDataObject> SharedStore(const std::string& backend);
};

}  // namespace Template::Scriptable
