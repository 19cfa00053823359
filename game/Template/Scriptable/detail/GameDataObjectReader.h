#pragma once
#include <memory>
#include <string>

#include "engine/platform/DataReader.h"
#include "game/Template/Scriptable/GameDataObject.h"
#include "game/Template/Scriptable/GameDatasManagerObject.h"

namespace Template::Scriptable::detail {

/// Turns data files into assets; every mistake becomes a DataProblem and a default value.
class GameDataObjectReader {
public:
    static std::shared_ptr<GameDataObject> ReadGameData(const engine::DataReader& file, std::string name);
    static std::shared_ptr<GameDatasManagerObject> ReadGameTypes(const engine::DataReader& file);

private:
    static void ReadMain(const engine::DataReader& main, GameDataObject::GDOMain& out);
    static std::shared_ptr<AbstractSavesDataObject> ReadSaves(const engine::DataReader& saves);
    static void ReadSections(const engine::DataReader& file, GameDataObject& out);
};

}  // namespace Template::Scriptable::detail
