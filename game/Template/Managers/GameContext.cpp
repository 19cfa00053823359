#include "game/Template/Managers/GameContext.h"

#include "engine/core/Engine.h"
#include "game/Template/Scriptable/GameDataObject.h"
#include "game/Template/Scriptable/GameDatasManagerObject.h"

namespace Template::Managers {

GameContext::GameContext(engine::Engine& /*engine*/) {}

GameContext::~GameContext() = default;

GameContext& GameContext::Get() {
    return engine::Engine::Current().System<GameContext>();
}

Scriptable::AbstractSavesDataObject& GameContext::Store() {
    return gameData && gameData->main.saves ? *gameData->main.saves : noStore;
}

}  // namespace Template::Managers
