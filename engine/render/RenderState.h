#pragma once
#include "engine/core/Math.h"

namespace engine {

/// Drawing settings of one engine; game code reaches them through RenderSettings,
/// QualitySettings and Application.
struct RenderState {
    bool fog = false;
    Color fogColor{0.72f, 0.80f, 0.88f, 1.0f};
    /// Linear fog: none before the start distance, full at the end distance.
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
    Color ambientLight{0.42f, 0.45f, 0.52f, 1.0f};
    /// Index into QualitySettings::Levels().
    int qualityLevel = 2;
    /// How far from the camera shadows are drawn.
    float shadowDistance = 60.0f;
    /// Frames per second to hold (with vsync, only a rate below the display's); 0 or less runs as fast as
    /// possible.
    int targetFrameRate = -1;
    /// Culls and sorts each camera's view (counted in the stats) even when nothing draws,
    /// for tests and tools that check what would be drawn. Headless frames skip it by default.
    bool planWithoutDrawing = false;
};

}  // namespace engine
