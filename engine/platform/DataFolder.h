#pragma once

#include <filesystem>

namespace engine {

/// The folder where the game keeps what must survive a restart (preferences, saves, logs).
class DataFolder {
public:
    /// Chooses the folder; an empty path goes back to the default under the user's data home.
    static void Set(const std::filesystem::path& path);
    /// The folder in use, created if it does not exist yet.
    static std::filesystem::path Path();
};

}  // namespace engine
