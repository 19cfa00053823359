/*
 * Reads and writes whole files in binary mode, so line endings pass through unchanged.
 */
#include "tests/game/Template/Scriptable/StoreFiles.h"

#include <fstream>
#include <sstream>

namespace gametest {

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file.
    std::ofstream(file, std::ios::binary) << text;
}

std::string Fixture(const std::string& name) {
    return ReadText(std::filesystem::path(FIXTURES) / name);
}

}  // namespace gametest
