#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// Persistent key-value settings (int, float, string) kept as prefs.json in the data folder.
/// Each key keeps the type it was set with; reading it as another type gives the default.
/// The file is read on first use and written by Save. Use from one thread.
class Preferences {
public:
    /// True when the key holds a value of any type.
    bool HasKey(std::string_view key);
    /// The key's int, or fallback when it is missing or holds another type.
    int GetInt(std::string_view key, int fallback = 0);
    /// The key's float, or fallback when it is missing or holds another type.
    float GetFloat(std::string_view key, float fallback = 0.0f);
    /// The key's string, or fallback when it is missing or holds another type.
    std::string GetString(std::string_view key, std::string_view fallback = {});
    /// Stores an int under the key, replacing any value of any type.
    void SetInt(std::string_view key, int value);
    /// Stores a float under the key; NaN and infinities are refused with a log message.
    void SetFloat(std::string_view key, float value);
    /// Stores a string under the key, replacing any value of any type.
    void SetString(std::string_view key, std::string_view value);
    /// Removes the key if present.
    void DeleteKey(std::string_view key);
    /// Removes every key.
    void DeleteAll();
    /// Writes the file atomically if anything changed since the last load or save.
    bool Save();

private:
    using Value = std::variant<int, float, std::string>;

    template <typename T>
    T Get(std::string_view key, T fallback);
    void Put(std::string_view key, Value value);
    void EnsureLoaded();

    std::filesystem::path file;
    std::map<std::string, Value, std::less<>> values;
    bool loaded = false;
    bool dirty = false;
};

}  // namespace engine
