#pragma once
#include "engine/core/EngineSystem.h"

namespace engine {

class Engine;

/// The window's drawable area in pixels and its density, as the current engine sees it. The
/// window keeps both up to date; without a window they stay at the portrait default of
/// 540 x 960 at 96 dpi.
class Screen final : public EngineSystem {
public:
    explicit Screen(Engine& /*engine*/) {}

    /// Width and height of the drawable area in pixels.
    static int Width();
    static int Height();
    /// Dots per inch of the drawable area (high-DPI displays report more pixels per point).
    static float Dpi();
    /// Sets the size (the window does this; tests may too). Sizes below 1 become 1. Without
    /// an engine it does nothing: the window sets it again before every frame.
    static void SetSize(int width, int height);
    /// Sets the density; values of 0 or less fall back to 96. Without an engine, nothing.
    static void SetDpi(float dpi);

private:
    static constexpr float DefaultDpi = 96.0f;

    static Screen& Get();

    int width = 540;
    int height = 960;
    float dpi = DefaultDpi;
};

}  // namespace engine
