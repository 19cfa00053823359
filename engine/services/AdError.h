#pragma once
#include <string>

namespace engine {

/// Why an ad failed to load or to show.
struct AdError {
    int code = 0;
    std::string message;
};

}  // namespace engine
