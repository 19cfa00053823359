#pragma once
#include <string>

namespace engine {

/// A named preset of drawing quality.
struct QualityLevel {
    /// Name to choose it by ("Low", "Medium", "High").
    std::string name;
    /// Whether lights cast shadows at all.
    bool shadows = true;
    /// Filtered shadow edges (for lights set to soft shadows).
    bool softShadows = true;
    /// Shadow map size in pixels per side.
    int shadowMapSize = 2048;
    /// The shadow distance this preset sets.
    float shadowDistance = 60.0f;
};

}  // namespace engine
