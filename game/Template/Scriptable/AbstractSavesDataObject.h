#pragma once
#include "game/Template/Scriptable/CustomDataAsset.h"
#include "game/Template/Scriptable/PrefValue.h"
#include "game/Template/Scriptable/Prefs.h"

namespace Template::Scriptable {

class GameDataObject;

/// The preference store every part of the game reads and writes
/// (`GameManager::Store()`). The base versions keep nothing, which is the store of a game
/// without game data.
class AbstractSavesDataObject : public CustomDataAsset {
public:
    /// Stores the value under the key.
    virtual void SetPref(Prefs key, const PrefValue& value);
    /// Adds to a number, appends to a text.
    virtual void AddToPref(Prefs key, const PrefValue& value);
    /// Subtracts from a number, removes from a text.
    virtual void SubToPref(Prefs key, const PrefValue& value);
    /// The key's value, boxed in the key's type.
    virtual PrefValue GetPref(Prefs key);
    /// Makes the table durable.
    virtual void Save();
    /// Normalises the level position: CompletedLevels becomes 1 when it is 0, and Level
    /// becomes `id`, or 0 when `id` is not below the length of the level list.
    virtual void SetLevel(int id, const GameDataObject& gameData);
};

}  // namespace Template::Scriptable
