/*
 * Supplies the do-nothing base of the preference store, plus SetLevel, which works through the
 * virtual GetPref and SetPref and so acts on whatever store a subclass keeps.
 */
#include "game/Template/Scriptable/AbstractSavesDataObject.h"

#include "game/Template/Scriptable/GameDataObject.h"

namespace Template::Scriptable {

void AbstractSavesDataObject::SetPref(Prefs /*key*/, const PrefValue& /*value*/) {}
void AbstractSavesDataObject::AddToPref(Prefs /*key*/, const PrefValue& /*value*/) {}
void AbstractSavesDataObject::SubToPref(Prefs /*key*/, const PrefValue& /*value*/) {}
PrefValue AbstractSavesDataObject::GetPref(Prefs /*key*/) {
    return {};
}
void AbstractSavesDataObject::Save() {}

void AbstractSavesDataObject::SetLevel(int id, const GameDataObject& gameData) {
    if (GetPref(Prefs::CompletedLevels).AsInt() == 0) SetPref(Prefs::CompletedLevels, 1);
    // The sign test comes first because a negative id cast to size_t would turn huge; with three
    // levels, 2 is kept while 3 and -1 become 0.
    const bool inList = id >= 0 && static_cast<size_t>(id) < gameData.main.levelList.size();
    SetPref(Prefs::Level, inList ? id : 0);
}

}  // namespace Template::Scriptable
