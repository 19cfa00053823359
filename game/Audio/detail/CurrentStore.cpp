#include "game/Audio/detail/CurrentStore.h"

#include "game/Template/Managers/GameManager.h"

namespace Audio::detail {

Template::Scriptable::AbstractSavesDataObject* CurrentStore(
    const std::shared_ptr<Template::Scriptable::AbstractSavesDataObject>& own) {
    if (own) return own.get();
    return Template::Managers::GameManager::HasStore() ? &Template::Managers::GameManager::Store() : nullptr;
}

}  // namespace Audio::detail
