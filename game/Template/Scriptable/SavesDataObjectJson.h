#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/Template/Scriptable/AbstractSavesDataObject.h"

namespace Template::Scriptable {

/// The store the game runs on: the whole table in memory, written as one JSON file,
/// "Save.json" in the persistent data folder, on Save. Writes are atomic, and a file that
/// cannot be read is kept beside it as "Save.json.corrupt" before it is replaced.
class SavesDataObjectJson : public AbstractSavesDataObject {
public:
    /// One entry of the table. Only the field of the entry's type is meaningful.
    struct PrefData {
        PrefType type = PrefType::Int;
        std::int32_t intVal = 0;
        float floatVal = 0.0f;
        std::string strVal;
        bool boolVal = false;

        /// An entry of this type holding its zero value.
        static PrefData Zero(PrefType type) {
            PrefData data;
            data.type = type;
            return data;
        }
        friend bool operator==(const PrefData&, const PrefData&) = default;
    };
    /// The table as it is written: keys and entries matched by position. An entry may be
    /// missing (an unreadable or absent record).
    struct SaveData {
        std::vector<Prefs> prefsValue;
        std::vector<std::optional<PrefData>> prefsData;
    };
    /// One key of the live table with its entry (empty when the record is missing).
    using Entry = std::pair<Prefs, std::optional<PrefData>>;

    /// A store whose default table holds every key at the zero value of its declared type.
    SavesDataObjectJson();

    void SetPref(Prefs key, const PrefValue& value) override;
    void AddToPref(Prefs key, const PrefValue& value) override;
    void SubToPref(Prefs key, const PrefValue& value) override;
    PrefValue GetPref(Prefs key) override;
    void Save() override;

    /// Builds the live table from the save file (writing a fresh one when there is none).
    void Init();
    /// Path = the persistent data folder + "/Save.json".
    static void SetPath();
    /// Completes the live table: every key present, each with its declared type.
    void AddPrefs();
    /// Sets every key back to the zero value of its type and saves.
    void Clear();
    /// Runs Init when the live table is empty.
    void LoadCheck();

    /// The JSON text of a table, in the save file's format.
    static std::string ToJson(const SaveData& data);
    /// Reads a table from the save file's format; nullopt (with the reason in `error`) when it does not
    /// parse. With `skipped`, an entry that cannot be read is left empty (its key takes its zero
    /// value) and the reason is appended there, so one bad entry costs only itself.
    static std::optional<SaveData> FromJson(std::string_view text, std::string* error = nullptr,
                                            std::vector<std::string>* skipped = nullptr);

    /// Full path of the save file, set by SetPath.
    static std::filesystem::path Path;

    /// The serialisable table: the default at first, then what the file held, rebuilt before every write.
    SaveData saveData;
    /// The live table, in its order of writing: the keys read from the file, then those added. Empty until
    /// Init.
    std::vector<Entry> prefsData;
    /// The declared type of each key, by key number (keys past its end are Int).
    std::vector<PrefType> staticPrefsData;

private:
    /// The entry of this key, if the table has one with a record.
    PrefData* Find(Prefs key);
    PrefType DeclaredTypeOf(Prefs key) const;
    /// saveData = what the file holds, or the default when it cannot be read.
    void ReadFile();
    void KeepAsideIfRepaired(const std::vector<std::string>& skipped) const;
    void BuildLiveTable();

    /// The asset's default table: every key at the zero value of its declared type.
    SaveData defaultSaveData;
};

}  // namespace Template::Scriptable
