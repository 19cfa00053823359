#pragma once
#include <memory>
#include <string>

#include "game/Template/Scriptable/DataReader.h"
#include "game/Template/Scriptable/GameDataObject.h"
#include "game/Template/Scriptable/GameDatasManagerObject.h"

namespace Template::Scriptable::detail {

/// Turns data files into assets; every mistake becomes a DataProblem and a default value.
class GameDataObjectReader {
public:
    static std::shared_ptr<GameDataObject> ReadGameData(const DataReader& file, std::string name);
    static std::shared_ptr<GameDatasManagerObject> ReadGameTypes(const DataReader& file);

private:
    static void ReadMain(const DataReader& main, GameDataObject::GDOMain& out);
    static std::shared_ptr<AbstractSavesDataObject> ReadSaves(const DataReader& saves);
    static void ReadSections(const DataReader& file, GameDataObject& out);
};

}  // namespace Template::Scriptable::detail
