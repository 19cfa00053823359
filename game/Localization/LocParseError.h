#pragma once
#include <string>

namespace Localization {

/// Why a text table was rejected: the line (1 is the header row) and what is wrong there.
struct LocParseError {
    int line = 0;
    std::string message;

    /// "line N: message".
    std::string ToString() const;
};

}  // namespace Localization
