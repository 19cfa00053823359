/*
 * Settles where the game's lasting data goes: the folder given to Set, else XDG_DATA_HOME, else
 * the home folder, else the temporary folder. The default is worked out anew on each Path call,
 * which also creates the folder.
 */
#include "engine/platform/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <system_error>

#include <spdlog/spdlog.h>

namespace engine {
namespace {

std::mutex folderMutex;
std::filesystem::path chosenFolder;

std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    // The entry belongs to the C library and may be overwritten by later calls; the returned path
    // holds a copy.
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
        return entry->pw_dir;
    }
    return {};
}

// The XDG rule: a relative XDG_DATA_HOME is invalid and must be ignored.
std::filesystem::path DefaultFolder() {
    // Testing for a leading slash rejects an empty value as well.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
        return std::filesystem::path(xdg) / "tolvenar";
    }
    std::filesystem::path home = HomeFolder();
    if (home.empty()) {
        std::filesystem::path fallback = std::filesystem::temp_directory_path() / "tolvenar";
        spdlog::warn("DataFolder: no home folder is known (set HOME or XDG_DATA_HOME); using '{}'",
                     fallback.string());
        return fallback;
    }
    return home / ".local" / "share" / "tolvenar";
}

}  // namespace

void DataFolder::Set(const std::filesystem::path& path) {
    std::lock_guard lock(folderMutex);
    chosenFolder = path;
}

std::filesystem::path DataFolder::Path() {
    std::filesystem::path folder;
    {
        std::lock_guard lock(folderMutex);
        // Copied so that the lock is not held during the disk work below.
        folder = chosenFolder;
    }
    if (folder.empty()) folder = DefaultFolder();
    std::error_code error;
    // The error_code form does not throw on failure. The path is returned even then, so callers
    // must expect opening files in it to fail.
    std::filesystem::create_directories(folder, error);
    if (error) {
        spdlog::error("DataFolder: cannot create '{}': {}", folder.string(), error.message());
    }
    return folder;
}

}  // namespace engine
