#pragma once
#include <string>
#include <vector>

#include "engine/platform/Preferences.h"
#include "game/Template/Scriptable/AbstractSavesDataObject.h"

namespace Template::Scriptable {

/// The store kept in the platform's key-value preferences, one entry per key, named after
/// the key ("Points"). Only keys listed in `prefsValues` are known to it.
class SavesDataObjectPrefs : public AbstractSavesDataObject {
public:
    /// One known key: its entry name, the key, and the type it is stored with.
    struct PrefsValue {
        std::string name;
        Prefs pref = Prefs::Level;
        PrefType savePref = PrefType::Int;
    };

    void SetPref(Prefs key, const PrefValue& value) override;
    void AddToPref(Prefs key, const PrefValue& value) override;
    void SubToPref(Prefs key, const PrefValue& value) override;
    PrefValue GetPref(Prefs key) override;
    /// Writes the preferences file now (every change is written at once as well).
    void Save() override;

    /// The first entry of `prefsValues` for this key, or nullptr.
    const PrefsValue* FindPrefValue(Prefs key) const;
    /// Logs that the key is not in `prefsValues`, once per key and store.
    void PrefNotFoundError(Prefs key);
    /// Fills every entry's `name` with the name of its key.
    void SetNames();

    /// The keys this store knows, set in the data.
    std::vector<PrefsValue> prefsValues;

private:
    /// The platform preferences persist by themselves: each change reaches the file at once.
    void Persist();

    engine::Preferences preferences;
    std::vector<Prefs> reportedMissing;
};

}  // namespace Template::Scriptable
