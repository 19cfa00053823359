#pragma once
#include <string>

#include "game/Template/Managers/GameManager.h"
#include "game/Template/Scriptable/AbstractSavesDataObject.h"
#include "game/Template/Scriptable/Prefs.h"

namespace Kelmor_Game::detail {

/// An integer key of the store; 0 without a store.
inline int StoredInt(Template::Scriptable::Prefs key) {
    return Template::Managers::GameManager::Store().GetPref(key).AsInt();
}

/// A flag of the store; false without a store.
inline bool StoredBool(Template::Scriptable::Prefs key) {
    return Template::Managers::GameManager::Store().GetPref(key).AsBool();
}

/// A text key of the store; empty without a store.
inline std::string StoredText(Template::Scriptable::Prefs key) {
    return Template::Managers::GameManager::Store().GetPref(key).AsString();
}

/// Sets a key (nothing is kept without a store).
inline void SetStored(Template::Scriptable::Prefs key, const Template::Scriptable::PrefValue& value) {
    Template::Managers::GameManager::Store().SetPref(key, value);
}

/// Adds to an integer key (nothing is kept without a store).
inline void AddToStored(Template::Scriptable::Prefs key, int amount) {
    Template::Managers::GameManager::Store().AddToPref(key, amount);
}

/// Writes the store to its backend.
inline void SaveStore() {
    Template::Managers::GameManager::Store().Save();
}

/// The merge board's level-1 based template list: entry i holds the archer of level i + 1.
inline const std::string* UnitTemplate(int level) {
    const auto& data = Template::Managers::GameManager::GameData();
    if (!data || level < 1 || level > static_cast<int>(data->units.size())) return nullptr;
    return &data->units[static_cast<size_t>(level - 1)];
}

}  // namespace Kelmor_Game::detail
