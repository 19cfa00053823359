/*
 * Ties a fresh data folder to the lifetime of one object, so tests do not see each other's files.
 */
#include "tests/engine/platform/TempFolder.h"

#include <stdlib.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/platform/DataFolder.h"

namespace engine::platformtest {

TempFolder::TempFolder() {
    // mkdtemp replaces the six X's inside this buffer, so it holds the real path only after the
    // call.
    std::string pattern = (std::filesystem::temp_directory_path() / "tolvenar-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder");
    path = pattern;
    DataFolder::Set(path);
}

TempFolder::~TempFolder() {
    DataFolder::Set({});
    std::error_code ignored;
    // The error_code overload does not throw, which matters in a destructor.
    std::filesystem::remove_all(path, ignored);
}

std::vector<std::string> TempFolder::Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine::platformtest
