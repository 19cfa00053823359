#pragma once
#include <string>

#include "engine/platform/DataReader.h"

namespace Template::Scriptable::ContentFile {

/// Reads `file`, a path under the content folder (Resources::Root()); problems name it by
/// that path. A missing or broken file adds a problem and gives a reader of an empty object.
engine::DataReader Read(const std::string& file, engine::DataProblems& problems);

}  // namespace Template::Scriptable::ContentFile
