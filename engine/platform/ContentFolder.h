#pragma once

#include <filesystem>

namespace engine {

/// The folder the game's shipped content is read from (game data, levels, tables).
/// TOLVENAR_DATA_DIR overrides it, so tests and tools can point at another copy; without
/// it, the data/ folder of the sources the game was built from.
class ContentFolder {
public:
    static std::filesystem::path Path();
};

}  // namespace engine
