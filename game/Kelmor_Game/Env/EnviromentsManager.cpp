/*
 * Activates the root of one environment by index, deactivates the others and applies the chosen
 * one's look.
 */
#include "game/Kelmor_Game/Env/EnviromentsManager.h"

#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"

namespace Kelmor_Game::Env {

void EnviromentsManager::StartObject() {
    const Template::Managers::LevelManager* level = Template::Managers::GameManager::CurrentLevel();
    Show(level ? level->currentEnv : -1);
}

void EnviromentsManager::Show(int index) {
    for (size_t i = 0; i < enviroments.size(); ++i) {
        EnviromentOptions* environment = enviroments[i].Get();
        // An environment that is gone is skipped but keeps its slot, so the indices of the others
        // do not shift.
        if (!environment) continue;
        const bool chosen = static_cast<int>(i) == index;
        environment->GetGameObject().SetActive(chosen);
        if (chosen) environment->Init();
    }
}

}  // namespace Kelmor_Game::Env
