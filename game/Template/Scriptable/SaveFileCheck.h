#pragma once
#include <filesystem>
#include <optional>
#include <ostream>

namespace Template::Scriptable {

/// The level designer's look into a save file: it is loaded through the JSON store exactly
/// as the game loads "Save.json" (types corrected, missing keys added), in a scratch copy, so
/// the file itself is never changed.
namespace SaveFileCheck {

/// Prints the table as "key name type value" lines to `out` (problems to `errors`) and,
/// with `rewrite`, writes the normalised file there. Returns the exit status: 0 when the
/// file loaded, 1 when it is missing, does not parse or holds no keys (the game would
/// start from the defaults) or the rewrite failed.
int Run(const std::filesystem::path& file, const std::optional<std::filesystem::path>& rewrite,
        std::ostream& out, std::ostream& errors);

}  // namespace SaveFileCheck

}  // namespace Template::Scriptable
