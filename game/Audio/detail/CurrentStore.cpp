#include "game/Audio/detail/CurrentStore.h"

#include "game/Template/Managers/GameManager.h"

namespace Audio::detail {

Template::Scriptable::AbstractSavesDataObject* CurrentStore(
    const std::shared_ptr<Template::Scriptable::AbstractSavesDataObject>& own) {
    if (own) return own.get();
    const auto& gameData = Template::Managers::GameManager::GameData;
    return gameData ? gameData->main.saves.get() : nullptr;
}

}  // namespace Audio::detail
