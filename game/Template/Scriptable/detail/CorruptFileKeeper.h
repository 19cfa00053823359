#pragma once
#include <filesystem>

namespace Template::Scriptable::detail {

/// Keeps a copy of a file that cannot be read before the game replaces it, so nothing
/// recoverable is lost: "NAME.corrupt", or "NAME.corrupt.2", ... when that exists already.
namespace CorruptFileKeeper {

/// Copies `file` aside and logs where it went; returns the copy's path (empty on failure).
std::filesystem::path KeepAside(const std::filesystem::path& file);

}  // namespace CorruptFileKeeper

}  // namespace Template::Scriptable::detail
