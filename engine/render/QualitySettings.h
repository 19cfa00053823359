#pragma once
#include <string_view>
#include <vector>

#include "engine/render/QualityLevel.h"

namespace engine {

/// Drawing quality of the current engine: presets "Low", "Medium" and "High" (the
/// default) and the shadow distance, which a preset sets and game code may change.
class QualitySettings {
public:
    /// Every preset, lowest first.
    static const std::vector<QualityLevel>& Levels();
    /// Index of the preset in use.
    static int GetQualityLevel();
    /// The preset in use.
    static const QualityLevel& Current();
    /// Switches to preset `index` and takes its shadow distance; out-of-range indices are refused (logged).
    static void SetQualityLevel(int index);
    /// Switches to the preset with this name; false (logged) when there is none.
    static bool SetQualityLevel(std::string_view name);
    /// How far from the camera shadows reach.
    static float ShadowDistance();
    /// Sets the shadow reach; 0 turns shadows off.
    static void SetShadowDistance(float distance);
};

}  // namespace engine
