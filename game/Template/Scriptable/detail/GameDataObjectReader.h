#pragma once
#include <memory>
#include <string>

#include "engine/platform/DataReader.h"
#include "game/Template/Scriptable/GameDataObject.h"
#include "game/Template/Scriptable/GameDatasManagerObject.h"

namespace engine {
template <class Record>
class DataTable;
}

namespace Template::Scriptable::detail {

/// Turns data files into assets; every mistake becomes a DataProblem and a default value.
class GameDataObjectReader {
public:
    static std::shared_ptr<GameDataObject> ReadGameData(const engine::DataReader& file, std::string name);
    static std::shared_ptr<GameDatasManagerObject> ReadGameTypes(const engine::DataReader& file);

private:
    /// The fields of a game-data file.
    static const engine::DataTable<GameDataObject>& Table();
    static std::shared_ptr<AbstractSavesDataObject> ReadSaves(const engine::DataReader& saves);
};

}  // namespace Template::Scriptable::detail
