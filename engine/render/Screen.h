#pragma once

namespace engine {

/// The window's drawable area in pixels and its density. The window keeps both up to
/// date; without a window they stay at the portrait default of 540 x 960 at 96 dpi.
class Screen {
public:
    /// Width and height of the drawable area in pixels.
    static int Width();
    static int Height();
    /// Dots per inch of the drawable area (high-DPI displays report more pixels per point).
    static float Dpi();
    /// Sets the size (the window does this; tests may too). Sizes below 1 become 1.
    static void SetSize(int width, int height);
    /// Sets the density; values of 0 or less fall back to 96.
    static void SetDpi(float dpi);
};

}  // namespace engine
