#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "game/Kelmor_Game/Env/EnviromentOptions.h"
#include "game/Template/Managers/InitObject.h"

namespace Kelmor_Game::Env {

/// Shows the environment the level names (LevelManager::currentEnv) and switches the others
/// off. A level naming none of them keeps every environment off and the scene's look as it was.
class EnviromentsManager : public Template::Managers::InitObject {
public:
    /// The scene's environments, in index order.
    std::vector<engine::Handle<EnviromentOptions>> enviroments;

    /// Switches to the current level's environment (run by the scene's Initer).
    void StartObject() override;
    /// Switches to environment `index` (-1: none).
    void Show(int index);
};

}  // namespace Kelmor_Game::Env
