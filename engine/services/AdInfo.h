#pragma once
#include <string>

namespace engine {

/// The ad a rewarded-video notice is about.
struct AdInfo {
    std::string adUnitId;
    std::string placement;
    /// The network that served it.
    std::string networkName;
};

}  // namespace engine
