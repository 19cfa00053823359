/*
 * Switches off the battle camera's object at start, if the scene has one.
 */
#include "game/Template/Managers/BossLevelManager.h"

namespace Template::Managers {

void BossLevelManager::Start() {
    if (engine::GameObject* battleCamera = engine::GameObject::Find(BattleCameraName))
        battleCamera->SetActive(false);
}

}  // namespace Template::Managers
