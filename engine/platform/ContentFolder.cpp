/*
 * Resolves the content folder on each call; an empty variable counts as unset, and existence is
 * not checked.
 */
#include "engine/platform/ContentFolder.h"

#include <cstdlib>

namespace engine {

std::filesystem::path ContentFolder::Path() {
    if (const char* fromEnvironment = std::getenv("TOLVENAR_DATA_DIR"); fromEnvironment && *fromEnvironment) {
        return fromEnvironment;
    }
    return TOLVENAR_CONTENT_DIR;
}

}  // namespace engine
