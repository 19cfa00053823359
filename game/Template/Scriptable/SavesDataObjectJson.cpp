#include "game/Template/Scriptable/SavesDataObjectJson.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "game/Template/Scriptable/detail/CorruptFileKeeper.h"
#include "game/Template/Scriptable/detail/PrefArithmetic.h"

namespace Template::Scriptable {

std::filesystem::path SavesDataObjectJson::Path;

namespace {

using Json = nlohmann::json;
namespace PrefArithmetic = detail::PrefArithmetic;

// The default format gives the shortest text that reads back as the same float, so 0.1f is written
// 0.1. A value such as 1e+20 has no point but is left alone because of its exponent.
std::string FloatText(float value) {
    std::string text = fmt::format("{}", value);
    // Keep integral floats recognisable as floats: 3 is written 3.0.
    if (text.find_first_of(".eE") == std::string::npos) text += ".0";
    return text;
}

// Quotes and escapes the text as a JSON string; invalid UTF-8 is replaced, so that one bad string
// cannot make the whole save throw.
std::string StringText(const std::string& text) {
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

std::nullopt_t Reject(std::string* error, std::string message) {
    Fail(error, std::move(message));
    return std::nullopt;
}

// Leaves out untouched on failure. A fraction such as 5.5 is refused, since it differs from its
// truncated value 5.
bool ReadInt(const Json& json, std::int32_t& out) {
    if (!json.is_number()) return false;
    // Other writers may put a whole number as 5.0; it still is one.
    const double value = json.is_number_unsigned()  ? static_cast<double>(json.get<std::uint64_t>())
                         : json.is_number_integer() ? static_cast<double>(json.get<std::int64_t>())
                                                    : json.get<double>();
    if (value != std::trunc(value) || value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        return false;
    out = static_cast<std::int32_t>(value);
    return true;
}

bool ReadFloat(const Json& json, float& out) {
    if (!json.is_number()) return false;
    const double value = json.get<double>();
    // The range is checked while the value is still a double, because narrowing one that is out of
    // range, such as 1e39, is undefined.
    if (std::fabs(value) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(value);
    return true;
}

// Absent fields keep the value already in out, but a present field of the wrong kind fails the
// record. On failure out may be half filled, and the caller drops it. Each contains test is needed
// because reading an absent key of a const JSON object is undefined.
bool ReadRecord(const Json& json, SavesDataObjectJson::PrefData& out, std::string* error, size_t index) {
    const auto where = [index](std::string_view field, std::string_view expected) {
        return fmt::format("prefsData[{}].{}: expected {}", index, field, expected);
    };
    std::int32_t type = static_cast<std::int32_t>(out.type);
    if (json.contains("type") && !ReadInt(json["type"], type))
        return Fail(error, where("type", "an integer"));
    // The number is not checked against the enumeration; AddPrefs later puts the declared type on
    // the known keys.
    out.type = static_cast<PrefType>(type);
    if (json.contains("intVal") && !ReadInt(json["intVal"], out.intVal))
        return Fail(error, where("intVal", "a 32-bit integer"));
    if (json.contains("floatVal") && !ReadFloat(json["floatVal"], out.floatVal))
        return Fail(error, where("floatVal", "a number in the range of a 32-bit float"));
    if (json.contains("strVal")) {
        if (!json["strVal"].is_string()) return Fail(error, where("strVal", "a string"));
        out.strVal = json["strVal"].get<std::string>();
    }
    if (json.contains("boolVal")) {
        if (!json["boolVal"].is_boolean()) return Fail(error, where("boolVal", "true or false"));
        out.boolVal = json["boolVal"].get<bool>();
    }
    return true;
}

void Mismatch(std::string_view operation, Prefs key, PrefType type, const PrefValue& value) {
    spdlog::warn("Save Data: {}({}) needs a value of the key's type {}; it was given '{}'; nothing changed",
                 operation, PrefsName(key), PrefTypeName(type), value.ToText());
}

}  // namespace

SavesDataObjectJson::SavesDataObjectJson() {
    name = "SavesDataJson";
    for (Prefs key : AllPrefs()) {
        defaultSaveData.prefsValue.push_back(key);
        defaultSaveData.prefsData.push_back(PrefData::Zero(DeclaredType(key)));
    }
    saveData = defaultSaveData;
    // AllPrefs is in ascending order, so its last key sizes the table: 37 gives 38 slots. Slot 15,
    // which has no key, stays Int.
    staticPrefsData.assign(static_cast<size_t>(AllPrefs().back()) + 1, PrefType::Int);
    for (Prefs key : AllPrefs()) staticPrefsData[static_cast<size_t>(key)] = DeclaredType(key);
}

// Init and Save both call this each time, so a data folder changed in between takes effect at the
// next load or write.
void SavesDataObjectJson::SetPath() {
    Path = engine::DataFolder::Path() / "Save.json";
}

void SavesDataObjectJson::LoadCheck() {
    if (prefsData.empty()) Init();
}

void SavesDataObjectJson::Init() {
    SetPath();
    if (!engine::Files::Exists(Path)) {
        Save();
        Clear();
        return;
    }
    // The declared types come from the default table, by key number, so that a key
    // missing from that table cannot shift the types of the keys after it.
    std::fill(staticPrefsData.begin(), staticPrefsData.end(), PrefType::Int);
    for (size_t i = 0; i < defaultSaveData.prefsValue.size(); ++i) {
        const int number = static_cast<int>(defaultSaveData.prefsValue[i]);
        if (number < 0 || !defaultSaveData.prefsData[i]) continue;
        if (static_cast<size_t>(number) >= staticPrefsData.size())
            staticPrefsData.resize(static_cast<size_t>(number) + 1, PrefType::Int);
        staticPrefsData[static_cast<size_t>(number)] = defaultSaveData.prefsData[i]->type;
    }
    ReadFile();
    if (!saveData.prefsValue.empty()) {
        BuildLiveTable();
        AddPrefs();
        return;
    }
    spdlog::warn("Save Data Corrupted");
    // A file that parses but names no key is as good as lost: keep it for whoever can mend it.
    spdlog::error("Save Data: '{}' holds no keys; the game starts from the defaults", Path.string());
    detail::CorruptFileKeeper::KeepAside(Path);
    saveData = {};
    prefsData.clear();
    AddPrefs();
    Clear();
}

void SavesDataObjectJson::ReadFile() {
    std::string reason = "the file cannot be read";
    if (std::optional<std::string> text = engine::Files::ReadAllText(Path)) {
        std::vector<std::string> skipped;
        if (std::optional<SaveData> parsed = FromJson(*text, &reason, &skipped)) {
            spdlog::warn("Load Save");
            saveData = std::move(*parsed);
            KeepAsideIfRepaired(skipped);
            return;
        }
    }
    spdlog::warn("Parse Json Error");
    spdlog::error("Save Data: '{}' is unreadable ({}); the game starts from the defaults", Path.string(),
                  reason);
    detail::CorruptFileKeeper::KeepAside(Path);
    saveData = defaultSaveData;
}

void SavesDataObjectJson::KeepAsideIfRepaired(const std::vector<std::string>& skipped) const {
    if (skipped.empty()) return;
    for (const std::string& reason : skipped)
        spdlog::error("Save Data: '{}': {}; that key starts from its zero value, every other is kept",
                      Path.string(), reason);
    detail::CorruptFileKeeper::KeepAside(Path);
}

// Pairs keys and records by position. Keys 0, 2, 2 with records A, B, C give 0 with A and 2 with
// B; C is dropped along with the repeated key. A key beyond the last record gets an empty entry
// for AddPrefs to fill, and records beyond the last key are ignored.
void SavesDataObjectJson::BuildLiveTable() {
    prefsData.clear();
    for (size_t i = 0; i < saveData.prefsValue.size(); ++i) {
        const Prefs key = saveData.prefsValue[i];
        const bool seen = std::any_of(prefsData.begin(), prefsData.end(),
                                      [key](const Entry& entry) { return entry.first == key; });
        if (seen) {
            spdlog::warn("Save Data: '{}' lists key {} more than once; the first entry is kept",
                         Path.string(), static_cast<int>(key));
            continue;
        }
        prefsData.emplace_back(key, i < saveData.prefsData.size() ? saveData.prefsData[i] : std::nullopt);
    }
}

PrefType SavesDataObjectJson::DeclaredTypeOf(Prefs key) const {
    const int number = static_cast<int>(key);
    // Keys from a file can be any 32-bit number, so both ends are checked before indexing.
    if (number < 0 || static_cast<size_t>(number) >= staticPrefsData.size()) return PrefType::Int;
    return staticPrefsData[static_cast<size_t>(number)];
}

// Afterwards every entry has a record, which Clear relies on when it reads each entry's type. Keys
// absent from the file go to the end, in ascending order.
void SavesDataObjectJson::AddPrefs() {
    for (Prefs key : AllPrefs()) {
        const auto found = std::find_if(prefsData.begin(), prefsData.end(),
                                        [key](const Entry& entry) { return entry.first == key; });
        const PrefType declared = DeclaredTypeOf(key);
        if (found == prefsData.end()) {
            prefsData.emplace_back(key, PrefData::Zero(declared));
        } else if (!found->second) {
            found->second = PrefData::Zero(declared);
        } else if (found->second->type != declared) {
            // Only the type changes, not the value fields. A record saved as Int with intVal 3
            // under a Float key is from now on read through its floatVal, which is 0 if the file
            // gave none.
            found->second->type = declared;
        }
    }
    // Keys outside the enumeration are kept; one without a record still needs one to be written.
    for (Entry& entry : prefsData) {
        if (!entry.second) entry.second = PrefData::Zero(DeclaredTypeOf(entry.first));
    }
}

void SavesDataObjectJson::Clear() {
    if (prefsData.empty()) BuildLiveTable();
    AddPrefs();
    // Keys outside the enumeration are zeroed too, but they stay in the table with the type they
    // had.
    for (Entry& entry : prefsData) entry.second = PrefData::Zero(entry.second->type);
    Save();
}

void SavesDataObjectJson::Save() {
    SetPath();
    // The table is read at its first use; a save before that must not put the defaults over the player's
    // file.
    if (prefsData.empty() && engine::Files::Exists(Path)) Init();
    // Still empty only when there is no file either; saveData, the default table at first, is then
    // written as it stands.
    if (!prefsData.empty()) {
        saveData.prefsValue.clear();
        saveData.prefsData.clear();
        for (const Entry& entry : prefsData) {
            saveData.prefsValue.push_back(entry.first);
            saveData.prefsData.push_back(entry.second);
        }
    }
    if (!engine::Files::WriteAllTextAtomic(Path, ToJson(saveData))) {
        spdlog::error(
            "Save Data: cannot write '{}'; the previous file is unchanged. Check that the data folder "
            "is writable and the disk is not full",
            Path.string());
    }
}

// The pointer leads into prefsData, so it holds only until the table grows or is rebuilt; callers
// use it at once. It is null for a key that is neither in the enumeration nor in the file.
SavesDataObjectJson::PrefData* SavesDataObjectJson::Find(Prefs key) {
    LoadCheck();
    for (Entry& entry : prefsData) {
        if (entry.first == key) return entry.second ? &*entry.second : nullptr;
    }
    return nullptr;
}

PrefValue SavesDataObjectJson::GetPref(Prefs key) {
    const PrefData* data = Find(key);
    if (!data) return 0;
    switch (data->type) {
        case PrefType::String:
            return data->strVal;
        case PrefType::Int:
            return data->intVal;
        case PrefType::Float:
            return data->floatVal;
        case PrefType::Bool:
            return data->boolVal;
    }
    // Reached when a key outside the enumeration carries a type number that is not a PrefType.
    return {};
}

// The value has to match the key's type already, as nothing is converted here; a mismatch is
// logged and the old value stays. A key not in the table is ignored without a message.
void SavesDataObjectJson::SetPref(Prefs key, const PrefValue& value) {
    PrefData* data = Find(key);
    if (!data) return;
    const bool fits = (data->type == PrefType::String && value.IsString()) ||
                      (data->type == PrefType::Int && value.IsInt()) ||
                      (data->type == PrefType::Float && PrefArithmetic::IsFiniteFloat(value)) ||
                      (data->type == PrefType::Bool && value.IsBool());
    if (!fits) return Mismatch("SetPref", key, data->type, value);
    switch (data->type) {
        case PrefType::String:
            data->strVal = value.AsString();
            break;
        case PrefType::Int:
            data->intVal = value.AsInt();
            break;
        case PrefType::Float:
            data->floatVal = value.AsFloat();
            break;
        case PrefType::Bool:
            data->boolVal = value.AsBool();
            break;
    }
}

// More lenient than SetPref: a String key appends the text of any value, and Int and Float keys
// accept each other's numbers. A value that does not suit the key is ignored without a warning.
void SavesDataObjectJson::AddToPref(Prefs key, const PrefValue& value) {
    PrefData* data = Find(key);
    if (!data) return;
    switch (data->type) {
        case PrefType::String:
            data->strVal += value.ToText();
            break;
        // A Float loses its fraction before the sum. The sum goes through PrefArithmetic because
        // overflow of a plain signed addition is undefined.
        case PrefType::Int:
            if (value.IsFloat())
                data->intVal = PrefArithmetic::Add(data->intVal, PrefArithmetic::Truncate(value.AsFloat()));
            if (value.IsInt()) data->intVal = PrefArithmetic::Add(data->intVal, value.AsInt());
            break;
        case PrefType::Float:
            if (value.IsFloat() || value.IsInt()) {
                const float sum =
                    data->floatVal + (value.IsFloat() ? value.AsFloat() : static_cast<float>(value.AsInt()));
                // A sum that overflows is dropped and the old value stays: 3e38 plus 3e38 would be
                // infinite, which JSON cannot hold.
                if (std::isfinite(sum)) data->floatVal = sum;
            }
            break;
        case PrefType::Bool:
            // For a Bool key the given value replaces the old one; there is no sum.
            if (value.IsBool()) data->boolVal = value.AsBool();
            break;
    }
}

// Stricter than AddToPref for numbers: an Int key takes only an Int here, and a refused number is
// logged.
void SavesDataObjectJson::SubToPref(Prefs key, const PrefValue& value) {
    PrefData* data = Find(key);
    if (!data) return;
    switch (data->type) {
        case PrefType::String:
            data->strVal = PrefArithmetic::RemoveAll(data->strVal, value.ToText());
            break;
        case PrefType::Int:
            if (!value.IsInt()) return Mismatch("SubToPref", key, data->type, value);
            // Negation has its own helper because -2147483648 has no positive counterpart in 32
            // bits.
            data->intVal = PrefArithmetic::Add(data->intVal, PrefArithmetic::Negate(value.AsInt()));
            break;
        case PrefType::Float: {
            if (!PrefArithmetic::IsFiniteFloat(value)) return Mismatch("SubToPref", key, data->type, value);
            const float difference = data->floatVal - value.AsFloat();
            if (std::isfinite(difference)) data->floatVal = difference;
            break;
        }
        case PrefType::Bool:
            if (value.IsBool()) data->boolVal = value.AsBool();
            break;
    }
}

// Writes keys and records as two parallel arrays that FromJson can read back; keys 0, 1 and 2
// begin the text with {"prefsValue":[0,1,2].
std::string SavesDataObjectJson::ToJson(const SaveData& data) {
    std::string text = "{\"prefsValue\":[";
    for (size_t i = 0; i < data.prefsValue.size(); ++i) {
        if (i) text += ',';
        text += std::to_string(static_cast<int>(data.prefsValue[i]));
    }
    text += "],\"prefsData\":[";
    for (size_t i = 0; i < data.prefsData.size(); ++i) {
        // A missing record is written as a zero Int record rather than skipped, so the records
        // after it keep their positions.
        const PrefData entry = data.prefsData[i].value_or(PrefData{});
        if (i) text += ',';
        text += fmt::format(R"({{"type":{},"intVal":{},"floatVal":{},"strVal":{},"boolVal":{}}})",
                            static_cast<int>(entry.type), entry.intVal, FloatText(entry.floatVal),
                            StringText(entry.strVal), entry.boolVal ? "true" : "false");
    }
    text += "]}";
    return text;
}

std::optional<SavesDataObjectJson::SaveData> SavesDataObjectJson::FromJson(
    std::string_view text, std::string* error, std::vector<std::string>* skipped) {
    const Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded()) return Reject(error, "not valid JSON");
    if (!doc.is_object()) return Reject(error, "expected a JSON object");
    SaveData data;
    if (doc.contains("prefsValue")) {
        const Json& keys = doc["prefsValue"];
        if (!keys.is_array()) return Reject(error, "prefsValue: expected an array of key numbers");
        for (size_t i = 0; i < keys.size(); ++i) {
            std::int32_t key = 0;
            if (!ReadInt(keys[i], key))
                return Reject(error, fmt::format("prefsValue[{}]: expected a 32-bit integer", i));
            data.prefsValue.push_back(static_cast<Prefs>(key));
        }
    }
    if (doc.contains("prefsData")) {
        const Json& records = doc["prefsData"];
        if (!records.is_array()) return Reject(error, "prefsData: expected an array of entries");
        for (size_t i = 0; i < records.size(); ++i) {
            if (records[i].is_null()) {
                data.prefsData.emplace_back();
                continue;
            }
            PrefData record;
            std::string reason = fmt::format("prefsData[{}]: expected an object", i);
            if (records[i].is_object() && ReadRecord(records[i], record, &reason, i)) {
                data.prefsData.emplace_back(std::move(record));
                continue;
            }
            if (!skipped) return Reject(error, reason);
            skipped->push_back(std::move(reason));
            data.prefsData.emplace_back();
        }
    }
    return data;
}

}  // namespace Template::Scriptable
