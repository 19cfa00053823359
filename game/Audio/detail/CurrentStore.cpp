/*
 * Chooses between two save stores and returns a raw pointer that does not keep the chosen store
 * alive.
 */
#include "game/Audio/detail/CurrentStore.h"

#include "game/Template/Managers/GameManager.h"

namespace Audio::detail {

Template::Scriptable::AbstractSavesDataObject* CurrentStore(
    const std::shared_ptr<Template::Scriptable::AbstractSavesDataObject>& own) {
    return own ? own.get() : Template::Managers::GameManager::Store();
}

}  // namespace Audio::detail
