#include "game/Template/Managers/InitObject.h"

#include "game/Template/Managers/GameManager.h"

namespace Template::Managers {

void InitObject::SubscribeUpdateObject() {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    manager->OnUpdate += GameManager::UpdateEvent::Listener::Bind<&InitObject::RunUpdateObject>(*this);
    updatedBy = manager;
}

void InitObject::OnDestroy() {
    if (GameManager* manager = updatedBy.Get()) {
        manager->OnUpdate -= GameManager::UpdateEvent::Listener::Bind<&InitObject::RunUpdateObject>(*this);
    }
}

}  // namespace Template::Managers
