#include "engine/platform/Preferences.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <system_error>

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "engine/core/Misuse.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

using Json = nlohmann::json;
using Value = std::variant<int, float, std::string>;

// JSON keeps integers and floats apart (a float is always written with a decimal point),
// which is what carries each key's type through the file.
std::optional<Value> ValueFromJson(const Json& json) {
    if (json.is_string()) return json.get<std::string>();
    if (json.is_number_float()) {
        // A double beyond float's range, such as 1e39, narrows to infinity; the check below then
        // lets it fall through to nullopt.
        float value = static_cast<float>(json.get<double>());
        if (std::isfinite(value)) return value;
    } else if (json.is_number_unsigned()) {
        // Unsigned must be tested before integer, because is_number_integer is also true for
        // unsigned values. A value such as 3000000000 is above the int limit of 2147483647 and
        // gives nullopt instead of wrapping to a negative number.
        std::uint64_t value = json.get<std::uint64_t>();
        if (value <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            return static_cast<int>(value);
    } else if (json.is_number_integer()) {
        std::int64_t value = json.get<std::int64_t>();
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
            return static_cast<int>(value);
        }
    }
    return std::nullopt;
}

// Moves the bad file out of the way so that the next Save does not overwrite it. The rename
// replaces an earlier .corrupt file, and the error_code overload reports failure without throwing.
void SetAside(const std::filesystem::path& file, std::string_view reason) {
    std::filesystem::path aside = file;
    aside += ".corrupt";
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error) {
        spdlog::error(
            "Preferences: '{}' is unreadable ({}) and could not be moved to '{}': {}; starting empty",
            file.string(), reason, aside.string(), error.message());
        return;
    }
    spdlog::error("Preferences: '{}' is unreadable ({}); kept it as '{}' and started with empty preferences",
                  file.string(), reason, aside.string());
}

}  // namespace

// get_if yields null when the variant holds another type, so there is no conversion: a key stored
// as the float 2.5 read through GetInt returns the fallback, not 2.
template <typename T>
T Preferences::Get(std::string_view key, T fallback) {
    EnsureLoaded();
    auto found = values.find(key);
    if (found == values.end()) return fallback;
    const T* value = std::get_if<T>(&found->second);
    return value != nullptr ? *value : fallback;
}

bool Preferences::HasKey(std::string_view key) {
    EnsureLoaded();
    return values.find(key) != values.end();
}

int Preferences::GetInt(std::string_view key, int fallback) {
    return Get<int>(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return Get<float>(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return Get<std::string>(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) {
    Put(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    // JSON has no NaN or infinity; storing one would turn the key into null on the next load.
    if (!std::isfinite(value)) {
        ReportMisuse({"Preferences", key}, "only finite floats can be saved", "refused to store {}", value);
        return;
    }
    Put(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

// Looks the key up first so that a key string is built only for a new entry. Assigning to an
// existing entry also switches its type. The dirty flag goes up even when the new value equals the
// old one.
void Preferences::Put(std::string_view key, Value value) {
    EnsureLoaded();
    auto found = values.find(key);
    if (found == values.end()) {
        values.emplace(std::string(key), std::move(value));
    } else {
        found->second = std::move(value);
    }
    dirty = true;
}

void Preferences::DeleteKey(std::string_view key) {
    EnsureLoaded();
    auto found = values.find(key);
    if (found == values.end()) return;
    values.erase(found);
    dirty = true;
}

void Preferences::DeleteAll() {
    EnsureLoaded();
    if (values.empty()) return;
    values.clear();
    dirty = true;
}

bool Preferences::Save() {
    EnsureLoaded();
    if (!dirty) return true;
    Json json = Json::object();
    for (const auto& entry : values) {
        const std::string& key = entry.first;
        std::visit([&json, &key](const auto& stored) { json[key] = stored; }, entry.second);
    }
    // Text that is not UTF-8 (a name typed on a broken keyboard) is saved with replacement characters.
    if (!Files::WriteAllTextAtomic(file, json.dump(2, ' ', false, Json::error_handler_t::replace))) return false;
    dirty = false;
    return true;
}

void Preferences::EnsureLoaded() {
    if (loaded) return;
    loaded = true;
    file = DataFolder::Path() / "prefs.json";
    if (!Files::Exists(file)) return;
    std::optional<std::string> text = Files::ReadAllText(file);
    if (!text) return;
    Json json;
    try {
        json = Json::parse(*text);
    } catch (const Json::exception& error) {
        SetAside(file, error.what());
        return;
    }
    if (!json.is_object()) {
        SetAside(file, "the top level is not a JSON object");
        return;
    }
    for (const auto& [key, item] : json.items()) {
        if (std::optional<Value> value = ValueFromJson(item)) {
            values.emplace(key, std::move(*value));
        } else {
            spdlog::warn(
                "Preferences: ignored '{}' in '{}': expected an int, a finite float or a string, found {}",
                key, file.string(), item.dump());
        }
    }
}

}  // namespace engine
