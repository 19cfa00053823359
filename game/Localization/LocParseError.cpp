/*
 * Joins a parse failure's line and reason for logs and error events.
 */
#include "game/Localization/LocParseError.h"

#include <fmt/format.h>

namespace Localization {

std::string LocParseError::ToString() const {
    return fmt::format("line {}: {}", line, message);
}

}  // namespace Localization
