#include "game/Template/Scriptable/SavesDataObjectPrefs.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "game/Template/Scriptable/detail/PrefArithmetic.h"

namespace Template::Scriptable {
namespace {

namespace PrefArithmetic = detail::PrefArithmetic;

constexpr const char* TypeNotFound = "Dorvik: Save Data: Save Case Error; Type not found";

/// A number given for an Int key: ints as they are, floats truncated toward zero.
std::int32_t WholeNumber(const PrefValue& value) {
    // 2.9 becomes 2 and -2.9 becomes -2; floats beyond the 32-bit range end at its limits.
    return value.IsFloat() ? PrefArithmetic::Truncate(value.AsFloat()) : value.AsInt();
}

/// A number given for a Float key.
float RealNumber(const PrefValue& value) {
    return value.IsInt() ? static_cast<float>(value.AsInt()) : value.AsFloat();
}

}  // namespace

// A linear search where the first match wins, so a later duplicate of a key has no effect. The
// pointer leads into the vector and must not be kept across changes to `prefsValues`.
const SavesDataObjectPrefs::PrefsValue* SavesDataObjectPrefs::FindPrefValue(Prefs key) const {
    for (const PrefsValue& value : prefsValues) {
        if (value.pref == key) return &value;
    }
    return nullptr;
}

void SavesDataObjectPrefs::PrefNotFoundError(Prefs key) {
    if (std::find(reportedMissing.begin(), reportedMissing.end(), key) != reportedMissing.end()) return;
    reportedMissing.push_back(key);
    spdlog::error("Dorvik: Pref \"{}\" not found in SavesData list", PrefsName(key));
}

void SavesDataObjectPrefs::SetNames() {
    for (PrefsValue& value : prefsValues) value.name = PrefsName(value.pref);
}

// An unlisted key gives Int 0 whatever type the caller expects. A listed key without an entry
// gives the default of its type: "NULL", 0, 0.0 or false.
PrefValue SavesDataObjectPrefs::GetPref(Prefs key) {
    const PrefsValue* found = FindPrefValue(key);
    if (!found) {
        PrefNotFoundError(key);
        return 0;
    }
    // The entry is found by the key's own name, not by the `name` field of the list, so editing
    // that field doesn't move a saved value.
    const std::string entry = PrefsName(key);
    const bool present = preferences.HasKey(entry);
    switch (found->savePref) {
        case PrefType::String:
            return present ? preferences.GetString(entry) : std::string("NULL");
        case PrefType::Int:
            return present ? preferences.GetInt(entry) : 0;
        case PrefType::Float:
            return present ? preferences.GetFloat(entry) : 0.0f;
        case PrefType::Bool:
            // Bool entries are stored as integers, and only exactly 1 reads as true.
            return present && preferences.GetInt(entry) == 1;
    }
    return 0;
}

void SavesDataObjectPrefs::SetPref(Prefs key, const PrefValue& value) {
    const PrefsValue* found = FindPrefValue(key);
    if (!found) return PrefNotFoundError(key);
    const std::string entry = PrefsName(key);
    switch (found->savePref) {
        case PrefType::String:
            preferences.SetString(entry, value.ToText());
            break;
        case PrefType::Int:
            preferences.SetInt(entry, WholeNumber(value));
            break;
        case PrefType::Float:
            preferences.SetFloat(entry, RealNumber(value));
            break;
        case PrefType::Bool:
            preferences.SetInt(entry, value.AsBool() ? 1 : 0);
            break;
        default:
            spdlog::error(TypeNotFound);
            return;
    }
    Persist();
}

void SavesDataObjectPrefs::AddToPref(Prefs key, const PrefValue& value) {
    const PrefsValue* found = FindPrefValue(key);
    if (!found) return PrefNotFoundError(key);
    switch (found->savePref) {
        case PrefType::String:
            SetPref(key, GetPref(key).AsString() + value.ToText());
            break;
        case PrefType::Int:
            SetPref(key, PrefArithmetic::Add(GetPref(key).AsInt(), WholeNumber(value)));
            break;
        case PrefType::Float:
            SetPref(key, GetPref(key).AsFloat() + RealNumber(value));
            break;
        case PrefType::Bool:
            spdlog::error("Dorvik: Save Data: Add Error; Can`t add to Bool");
            break;
        default:
            spdlog::error(TypeNotFound);
            break;
    }
}

void SavesDataObjectPrefs::SubToPref(Prefs key, const PrefValue& value) {
    const PrefsValue* found = FindPrefValue(key);
    if (!found) return PrefNotFoundError(key);
    switch (found->savePref) {
        case PrefType::String:
            SetPref(key, PrefArithmetic::RemoveAll(GetPref(key).AsString(), value.ToText()));
            break;
        case PrefType::Int:
            SetPref(key,
                    PrefArithmetic::Add(GetPref(key).AsInt(), PrefArithmetic::Negate(WholeNumber(value))));
            break;
        case PrefType::Float:
            SetPref(key, GetPref(key).AsFloat() - RealNumber(value));
            break;
        case PrefType::Bool:
            spdlog::error("Dorvik: Save Data: Substract Error; Can`t add to Bool");
            break;
        default:
            spdlog::error(TypeNotFound);
            break;
    }
}

void SavesDataObjectPrefs::Save() {
    Persist();
}

// A failed write is only logged; callers get no result and carry on.
void SavesDataObjectPrefs::Persist() {
    if (!preferences.Save()) {
        spdlog::error(
            "Save Data: the platform preferences could not be written; check that the data folder is "
            "writable");
    }
}

}  // namespace Template::Scriptable
