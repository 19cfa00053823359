#include <CLI/CLI.hpp>
#include <spdlog/spdlog.h>

#include "app/AppOptions.h"
#include "app/AppTools.h"

int main(int argc, char** argv) {
    CLI::App cli{
        "tolvenar: a 3D archery duel. Drag back on the battlefield to aim, release to shoot.\n"
        "Until the renderer lands, the window only clears to a colour; Escape or the window's\n"
        "close button quits."};
    cli.set_version_flag("--version", "tolvenar 0.1");
    AppOptions options;
    cli.add_flag("--headless", options.headless, "Run without a window or drawing");
    cli.add_option("--scene", options.scene, "Open this scene instead of the start-up scene");
    cli.add_option("--frames", options.frames, "Stop after this many frames (0: run until closed)")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--screenshot", options.screenshot, "Write a PNG of the last frame to this file");
    cli.add_option("--data", options.dataFolder, "Keep saves and preferences in this folder");
    cli.add_option("--seed", options.seed, "Seed of the game's randomness (0: random)");
    int toolStatus = 0;
    AppTools::AttachAll(cli, toolStatus);
    CLI11_PARSE(cli, argc, argv);
    if (cli.get_subcommands().size() > 0) return toolStatus;

    if (options.headless && options.frames == 0) options.frames = 600;
    return options.headless && options.screenshot.empty() ? RunHeadless(options) : RunWindow(options);
}
