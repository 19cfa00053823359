#include "game/Template/Scriptable/SaveFileCheck.h"

#include <fmt/format.h>
#include <stdlib.h>

#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "game/Template/Scriptable/SavesDataObjectJson.h"

namespace Template::Scriptable {
namespace {

/// A scratch data folder that is the game's data folder while it lives.
class ScratchFolder {
public:
    ScratchFolder() : previous(engine::DataFolder::Path()) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tolvenar-save-check-XXXXXX").string();
        // mkdtemp replaces the six X characters in place and creates the folder; on failure path
        // stays empty and the data folder is not switched.
        if (mkdtemp(pattern.data())) path = pattern;
        if (!path.empty()) engine::DataFolder::Set(path);
    }
    ~ScratchFolder() {
        // The setting goes back before the files are removed, so the data folder never names a
        // deleted directory.
        engine::DataFolder::Set(previous);
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::filesystem::path previous;
    std::filesystem::path path;
};

std::string ValueText(const SavesDataObjectJson::PrefData& data) {
    switch (data.type) {
        case PrefType::String:
            // The replace handler writes invalid UTF-8 as the replacement character, where the
            // default handler would throw.
            return nlohmann::json(data.strVal).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        case PrefType::Int:
            return std::to_string(data.intVal);
        case PrefType::Float:
            return fmt::format("{}", data.floatVal);
        case PrefType::Bool:
            return data.boolVal ? "true" : "false";
    }
    // Reached for a type number outside the enumeration, which a key unknown to the game can carry
    // over from the file.
    return std::to_string(data.intVal);
}

std::string TypeText(PrefType type) {
    const std::string_view name = PrefTypeName(type);
    return name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name);
}

}  // namespace

int SaveFileCheck::Run(const std::filesystem::path& file, const std::optional<std::filesystem::path>& rewrite,
                       std::ostream& out, std::ostream& errors) {
    const std::optional<std::string> text = engine::Files::ReadAllText(file);
    if (!text) {
        errors << file.string() << ": the file is missing or cannot be read\n";
        return 1;
    }
    int status = 0;
    std::string reason;
    std::vector<std::string> skipped;
    const std::optional<SavesDataObjectJson::SaveData> parsed =
        SavesDataObjectJson::FromJson(*text, &reason, &skipped);
    for (const std::string& entry : skipped) {
        errors << file.string() << ": " << entry << "; the game would start that key from its zero value\n";
        status = 1;
    }
    if (!parsed) {
        errors << file.string() << ": does not parse (" << reason
               << "); the game would start from the defaults\n";
        status = 1;
    } else if (parsed->prefsValue.empty()) {
        errors << file.string() << ": holds no keys; the game would reset every key to its zero value\n";
        status = 1;
    }
    ScratchFolder scratch;
    if (scratch.path.empty() || !engine::Files::WriteAllTextAtomic(scratch.path / "Save.json", *text)) {
        errors << "cannot make a scratch copy of " << file.string() << " in the temporary folder\n";
        return 1;
    }
    SavesDataObjectJson store;
    store.Init();
    for (const SavesDataObjectJson::Entry& entry : store.prefsData) {
        const auto number = static_cast<int>(entry.first);
        const std::string name = IsPrefsKey(number) ? PrefsName(entry.first) : "unknown";
        const SavesDataObjectJson::PrefData data = entry.second.value_or(SavesDataObjectJson::PrefData{});
        out << number << ' ' << name << ' ' << TypeText(data.type) << ' ' << ValueText(data) << '\n';
    }
    if (!rewrite) return status;
    store.Save();
    const std::optional<std::string> normalised = engine::Files::ReadAllText(SavesDataObjectJson::Path);
    if (!normalised || !engine::Files::WriteAllTextAtomic(*rewrite, *normalised)) {
        errors << "cannot write " << rewrite->string() << "\n";
        return 1;
    }
    return status;
}

}  // namespace Template::Scriptable
