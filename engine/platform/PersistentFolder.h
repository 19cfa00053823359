#pragma once
#include <filesystem>

namespace engine {

/// Keeps the data folder across runs where files do not last by themselves: in the browser
/// the folder lives in memory and is mirrored to the page's storage (IndexedDB). On other
/// targets the file system keeps it, and these calls cost nothing.
namespace PersistentFolder {

/// Mounts `folder` and loads what the page stored; `ready` runs once it can be read
/// (at once where nothing needs loading). Call before anything reads the folder.
void Mount(const std::filesystem::path& folder, void (*ready)());
/// A file of the folder was replaced: mirror the folder soon. Each mirror is one storage
/// transaction, so a page closed during one keeps the previous whole state.
void Changed();

}  // namespace PersistentFolder

}  // namespace engine
