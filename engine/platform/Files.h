#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Whole-file reads and crash-safe whole-file writes.
class Files {
public:
    /// The file's bytes, or nullopt (with a warning in the log) when it is missing or unreadable.
    static std::optional<std::string> ReadAllText(const std::filesystem::path& path);
    /// Replaces the file's contents so that a crash at any moment leaves the old or the new file whole.
    static bool WriteAllTextAtomic(const std::filesystem::path& path, std::string_view text);
    /// True when something exists at the path.
    static bool Exists(const std::filesystem::path& path);
};

}  // namespace engine
