#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <ctime>
#include <iomanip>
#include <sstream>

#include "app/AppOptions.h"
#include "app/AppTools.h"
#include "app/StartupProbe.h"
#include "engine/render/Window.h"
#include "game/Kelmor_Game/UI/DailyMissionsClock.h"

namespace {
// Frames a screenshot run plays before it takes the picture, when --frames is not given.
constexpr int DefaultScreenshotFrames = 60;
}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{
        "tolvenar: a 3D archery duel. Drag back on the battlefield to aim, release to shoot.\n"
        "Opens a 540 x 960 portrait window (resizable); Escape pauses; the window's close button quits.\n"
        "--screenshot draws through SDL's offscreen driver (no display needed) when there is no\n"
        "display or --headless is given, else from the visible window. It steps a fixed time per\n"
        "frame, so with a --seed the same command always gives the same picture:\n"
        "  tolvenar --scene RenderDemo --screenshot shot.png --frames 60 --seed 1"};
    cli.set_version_flag("--version", "tolvenar 0.1");
    AppOptions options;
    cli.add_flag("--headless", options.headless,
                 "Run without a window or drawing (with --screenshot: draw offscreen instead)");
    cli.add_option("--scene", options.scene, "Open this scene instead of the start-up scene");
    cli.add_option("--frames", options.frames,
                   "Stop after this many frames (0: run until closed; 600 headless, 60 for a screenshot)")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--screenshot", options.screenshot,
                   "Write a PNG of the last frame to this file, then stop");
    cli.add_option("--data", options.dataFolder, "Keep saves and preferences in this folder");
    cli.add_option("--seed", options.seed, "Seed of the game's randomness (0: random)");
    cli.add_flag("--bot", options.bot,
                 "With --headless: a bot plays from the current save through the virtual pointer and\n"
                 "prints one line per level and a summary. It treats the network as reachable, so the\n"
                 "no-connection window does not cover the level");
    cli.add_option("--levels", options.levels, "Levels the bot plays, retrying lost ones (default 1)")
        ->check(CLI::PositiveNumber);
    cli.add_flag("--bot-naive", options.botNaive,
                 "With --bot: aim as a new player does, knowing nothing of the level: draw until the\n"
                 "dotted preview stops growing, then shoot and correct by how high over the enemy each\n"
                 "volley goes by on screen (or how far short it comes down) and whether the enemy is hurt");
    cli.add_option("--aim-error", options.aimError,
                   "Largest error of the bot's aim in degrees either way (default 0)")
        ->check(CLI::Range(0.0f, 45.0f));
    cli.add_option(
           "--bot-idle-steps", options.botIdleSteps,
           "Physics steps (0.02 s) per frame while the bot only watches, as a slower phone runs\n"
           "(default 3); frames with its finger on the screen are one step. 1 runs a frame every step")
        ->check(CLI::Range(1, 5));
    cli.add_option("--bot-screenshots", options.botScreenshots,
                   "With --bot: save aim.png (a held aim with its preview), volley.png (the camera on\n"
                   "the volley), win.png and debug-view.png (the developer view) in this folder");
    cli.add_option("--exit-at", options.exitAt,
                   "Print the name of this start-up moment when it comes, then stop: first-frame (the\n"
                   "first frame is presented) or battle-ready (the battle level takes taps). Draws\n"
                   "offscreen with --headless or without a display; bench/StartupBench times it")
        ->check(
            CLI::IsMember({std::string(StartupProbe::FirstFrame), std::string(StartupProbe::BattleReady)}));
    cli.add_flag("--debug-view", options.debugView,
                 "Start with the trajectory developer view on: spheres along the full, weakest and\n"
                 "weakest aimed forces of the player and the enemy's hit and miss ranges (F3 switches it)");
    cli.add_option_function<std::string>(
        "--window",
        [&options](const std::string& size) {
            if (std::sscanf(size.c_str(), "%dx%d", &options.windowSize[0], &options.windowSize[1]) != 2 ||
                options.windowSize[0] < 1 || options.windowSize[1] < 1)
                throw CLI::ValidationError("--window", "expected WIDTHxHEIGHT, e.g. 1080x2340");
        },
        "Window size in points, WIDTHxHEIGHT (default 540x960)");
    cli.add_option("--aim", options.aim,
                   "With --screenshot and a battle --scene: tap Start, wait for the aiming view, press at\n"
                   "X0,Y0 and hold a drag to X1,Y1 (window points from the top-left) for the picture, e.g. "
                   "270,450,300,560")
        ->expected(4)
        ->delimiter(',');
    cli.add_option_function<std::string>(
        "--now",
        [](const std::string& text) {
            std::tm local{};
            std::istringstream read(text);
            read >> std::get_time(&local, "%Y-%m-%dT%H:%M:%S");
            if (read.fail())
                throw CLI::ValidationError(
                    "--now", "expected a local time YYYY-MM-DDTHH:MM:SS, e.g. 2027-01-02T23:59:50");
            Kelmor_Game::UI::DailyMissionsClock::StartAt(local);
        },
        "Start the game's clock at this local time, YYYY-MM-DDTHH:MM:SS; it runs on from there\n"
        "(the daily missions renew at its midnights)");
    int toolStatus = 0;
    AppTools::AttachAll(cli, toolStatus);
    CLI11_PARSE(cli, argc, argv);
    if (cli.get_subcommands().size() > 0) return toolStatus;
#ifdef __EMSCRIPTEN__
    return RunWeb(options);
#endif

    if (!options.aim.empty()) {
        if (!options.screenshot.empty()) return RunAimShot(options);
        spdlog::error("--aim takes its picture for --screenshot; add --screenshot FILE");
        return 1;
    }
    if (!options.screenshot.empty() || !options.exitAt.empty()) {
        if (options.frames == 0 && options.exitAt.empty()) options.frames = DefaultScreenshotFrames;
        options.offscreen = options.headless || !engine::Window::DisplayAvailable();
        return RunWindow(options);
    }
    if (options.bot) {
        if (options.headless) return RunBot(options);
        spdlog::error("--bot plays headless only; add --headless");
        return 1;
    }
    if (options.headless) {
        if (options.frames == 0) options.frames = 600;
        return RunHeadless(options);
    }
    if (!engine::Window::DisplayAvailable()) {
        spdlog::error(
            "no display to open a window on; use --headless, or --screenshot FILE to draw offscreen");
        return 1;
    }
    return RunWindow(options);
}
