#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/services/AnalyticsSink.h"
#include "game/Localization/TextTable.h"
#include "game/Template/Managers/BattleHooks.h"
#include "game/Template/Managers/GameFlow.h"
#include "game/Template/Scriptable/AbstractSavesDataObject.h"
#include "game/Template/Scriptable/LoadedAssets.h"

namespace engine {
class Engine;
}

namespace Template::Scriptable {
class GameDataObject;
}

namespace Template::Managers {

/// The game's state that outlives scenes but belongs to one engine: the assets read, the
/// game-data asset in play and its store, the text table, the level flow, the battle hooks and
/// the analytics event being built. A new engine starts from nothing.
class GameContext final : public engine::EngineSystem {
public:
    explicit GameContext(engine::Engine& engine);
    ~GameContext() override;

    /// The context of the current engine.
    static GameContext& Get();

    /// The store of the game data in play; without one, a store that keeps nothing, so
    /// reads give each key's empty value and writes go nowhere.
    Scriptable::AbstractSavesDataObject& Store();

    Scriptable::LoadedAssets assets;
    /// The game-data asset of the current scene.
    std::shared_ptr<Scriptable::GameDataObject> gameData;
    Localization::TextTable text;
    /// The stage and events of the level in play and what the level choice decided.
    GameFlow flow;
    BattleHooks battle;
    /// Bombs ready to use; they outlive a level until the next level's bomb adder starts.
    int bombsCount = 0;
    /// The streaks of the game's controlled draws by user name: yes and no outcomes in a row.
    std::map<std::string, std::array<int, 2>, std::less<>> randomStreaks;
    /// A key balloon was placed in some level; restarts of that level place one again.
    bool isHaveKey = false;
    /// The level index of the last key draw; -1 before the first.
    int level = -1;
    /// The parameters of the analytics event being built.
    engine::AnalyticsSink::Params eventParameters = engine::AnalyticsSink::Params::object();

private:
    Scriptable::AbstractSavesDataObject noStore;
};

}  // namespace Template::Managers
