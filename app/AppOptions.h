#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/render/WindowSettings.h"

/// What the command line asked the game to do.
struct AppOptions {
    /// Run without a window or drawing (tests, benchmarks, the bot).
    bool headless = false;
    /// Scene to open instead of the start-up scene.
    std::string scene;
    /// Frames to run before stopping; 0 runs until the window closes.
    int frames = 0;
    /// Write a PNG of the last frame here, then stop.
    std::string screenshot;
    /// Draw into an invisible window through SDL's offscreen driver (no display needed).
    bool offscreen = false;
    /// Folder for saves and preferences instead of the user's data folder.
    std::string dataFolder;
    /// Seed of the game's randomness; 0 picks one.
    unsigned seed = 0;
    /// Let the headless bot play instead of running a number of frames.
    bool bot = false;
    /// Levels the bot plays (each try counts, a lost one is retried).
    int levels = 1;
    /// The bot aims from what the screen shows, knowing nothing of the level.
    bool botNaive = false;
    /// Largest error of the bot's aim, in degrees either way.
    float aimError = 0.0f;
    /// Physics steps per frame while the bot only watches; its touches are one step a frame.
    int botIdleSteps = 3;
    /// With the bot: save pictures of its play in this folder (drawn offscreen).
    std::string botScreenshots;
    /// A moment of the start-up (StartupProbe) to announce on standard output and stop at.
    std::string exitAt;
    /// Start with the trajectory developer view on.
    bool debugView = false;
    /// Size of the window in points.
    std::array<int, 2> windowSize{540, 960};
    /// With a screenshot of a battle level: press at (x0, y0) and hold the drag at (x1, y1) after Start.
    std::vector<float> aim;
};

/// The window of `options`' size; `offscreen` draws it through SDL's offscreen driver.
inline engine::WindowSettings WindowFor(const AppOptions& options, bool offscreen) {
    engine::WindowSettings settings;
    settings.offscreen = offscreen;
    settings.width = options.windowSize[0];
    settings.height = options.windowSize[1];
    return settings;
}

/// Runs the game in a window (or the offscreen driver for screenshots); returns the exit status.
int RunWindow(const AppOptions& options);
/// Runs the game without a window as fast as it can; returns the exit status.
int RunHeadless(const AppOptions& options);
/// Taps Start on a battle level, holds the aim of `aim` and writes the screenshot; the exit status.
int RunAimShot(const AppOptions& options);
/// Lets the bot play `levels` levels headless and prints how each went; returns the exit status.
int RunBot(const AppOptions& options);
#ifdef __EMSCRIPTEN__
/// Starts the game in the browser page once its saved folder is loaded; returns at once.
int RunWeb(const AppOptions& options);
#endif
