#include "game/Template/Managers/InitObject.h"

#include "game/Template/Managers/GameManager.h"

namespace Template::Managers {
namespace {
using Listener = GameManager::UpdateEvent::Listener;
}  // namespace

void InitObject::SubscribeUpdateObject() {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    manager->OnUpdate += Listener::Bind<&InitObject::RunUpdateObject>(*this);
    updatedBy = manager;
}

void InitObject::SubscribeFixedUpdateObject() {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    manager->OnFixedUpdate += Listener::Bind<&InitObject::RunFixedUpdateObject>(*this);
}

void InitObject::UnsubscribeUpdateObject() {
    // A manager already destroyed yields null here, and its events have gone with it.
    if (GameManager* manager = updatedBy.Get())
        manager->OnUpdate -= Listener::Bind<&InitObject::RunUpdateObject>(*this);
    updatedBy = nullptr;
}

}  // namespace Template::Managers
