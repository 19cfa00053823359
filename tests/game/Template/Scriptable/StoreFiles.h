#pragma once
#include <filesystem>
#include <string>

namespace gametest {

/// The text of a file, or "" when it cannot be read.
std::string ReadText(const std::filesystem::path& file);
/// Writes a file whole (test set-up).
void WriteText(const std::filesystem::path& file, const std::string& text);
/// A fixture of this folder's fixtures/.
std::string Fixture(const std::string& name);

}  // namespace gametest
