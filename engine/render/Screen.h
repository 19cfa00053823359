#pragma once
#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"

namespace engine {

class Engine;

/// The game's picture in pixels and its density, as the current engine sees it. The picture
/// is the window's drawable area, kept portrait: a wider window shows it centred between dark
/// bars (the letterbox), and everything the game draws or reads from a pointer counts from
/// the picture's bottom-left corner. The window keeps both up to date; without a window they
/// stay at the portrait default of 540 x 960 at 96 dpi.
class Screen final : public EngineSystem {
public:
    explicit Screen(Engine& /*engine*/) {}

    /// The widest picture kept, width over height: the reference portrait layout's.
    static constexpr float MaxAspect = 1242.0f / 2208.0f;

    /// Width and height of the game's picture in pixels.
    static int Width();
    static int Height();
    /// Where the picture's bottom-left corner sits in the window's drawable area, in pixels.
    static Vector2 Origin();
    /// Width and height of the window's whole drawable area in pixels, the bars included.
    static Vector2 Drawable();
    /// Dots per inch of the drawable area (high-DPI displays report more pixels per point).
    static float Dpi();
    /// Sets the picture's size with no bars (tests and headless runs). Sizes below 1 become 1.
    /// Without an engine it does nothing: the window sets its size again before every frame.
    static void SetSize(int width, int height);
    /// Sets the window's drawable size; a window wider than MaxAspect keeps a centred portrait
    /// picture of its full height. Without an engine, nothing.
    static void SetWindowSize(int width, int height);
    /// Sets the density; values of 0 or less fall back to 96. Without an engine, nothing.
    static void SetDpi(float dpi);

private:
    static constexpr float DefaultDpi = 96.0f;

    static Screen& Get();

    int width = 540;
    int height = 960;
    Vector2 origin{0.0f};
    Vector2 drawable{540.0f, 960.0f};
    float dpi = DefaultDpi;
};

}  // namespace engine
