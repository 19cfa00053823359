// `tolvenar balloons preview LEVEL`: a picture of a level's balloons a moment after they are shot.
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/AppOptions.h"
#include "app/AppSession.h"
#include "app/AppTools.h"
#include "app/bot/BotFinger.h"
#include "engine/core/Find.h"
#include "engine/platform/Network.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Window.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Kelmor_Game/Baloon.h"
#include "game/Kelmor_Game/Keys/BaloonKey.h"
#include "game/Kelmor_Game/Keys/KeyGenerator.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"

namespace {

// Longest wait for the battle to start and its view to settle.
constexpr float WaitSeconds = 20.0f;

std::string level;
std::string screenshot;
float seconds = 0.6f;
unsigned seed = 1;

/// Pops every enemy balloon and releases the key; what was shot.
std::string ShootTheAir() {
    std::vector<Kelmor_Game::Baloon*> balloons;
    engine::FindObjectsOfType(balloons);
    for (Kelmor_Game::Baloon* balloon : balloons) balloon->Init();
    const Kelmor_Game::Keys::KeyGenerator* generator = Kelmor_Game::Keys::KeyGenerator::Instance();
    auto* key = generator && generator->Key() ? generator->Key()->GetComponent<Kelmor_Game::Keys::BaloonKey>()
                                              : nullptr;
    if (key) key->Execute();
    return fmt::format("{} balloons popped, {}", balloons.size(),
                       key ? "the key released" : "no key drawn with this seed");
}

bool PlayersTurn() {
    const Template::Managers::LevelManager* level = Template::Managers::GameManager::CurrentLevel();
    return level && level->gameStage == Template::Managers::LevelManager::GameStage::Game &&
           level->turn == Template::Managers::LevelManager::Turn::Player;
}

/// Taps Start as a player does and waits for the battle view; false when it never came.
bool StartBattle(Bot::BotFinger& finger) {
    // The privacy panel of a fresh data folder may slide in over the level first.
    const auto startTapped = [&] {
        finger.Tap("Accept");
        return finger.Tap("Start Button");
    };
    if (!finger.WaitUntil(startTapped, WaitSeconds) || !finger.WaitUntil(PlayersTurn, WaitSeconds)) {
        std::cerr << "the battle of " << level << " did not start\n";
        return false;
    }
    finger.WaitForTheView(WaitSeconds);
    return true;
}

int Preview() {
    AppOptions options;
    options.offscreen = true;
    options.scene = level;
    options.seed = seed;
    options.dataFolder = (std::filesystem::temp_directory_path() / "tolvenar-balloon-tool").string();
    std::filesystem::remove_all(options.dataFolder);
    // Offline the no-connection window would cover the level.
    engine::Network::SetOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // The window outlives the session, so the engine frees its GL objects while the context lives.
    engine::Window window(WindowFor(options, true));
    if (!window.IsOpen()) return 1;
    int status = 1;
    {
        AppSession session(options);
        engine::Engine& engine = session.Engine();
        engine.System<engine::Renderer>();
        Bot::BotFinger finger(engine);
        finger.DrawEveryFrame(window);
        if (!engine::SceneRegistry::Find(level)) {
            std::cerr << "no level \"" << level
                      << "\" in the scene list (see main.levelList in GameData.json)\n";
        } else if (session.OpenFirstScene() && StartBattle(finger)) {
            const std::string report = ShootTheAir();
            finger.StepSeconds(seconds);
            if (engine::Screenshot::Write(screenshot)) {
                std::cout << report << "; " << seconds << " s later in " << screenshot << "\n";
                status = 0;
            }
        }
        engine.ApplicationQuit();
    }
    engine::Network::SetOverride(std::nullopt);
    return status;
}

const bool registered = AppTools::Register([](CLI::App& cli, int& status) {
    CLI::App* balloons = cli.add_subcommand("balloons", "Tools for the balloons of the levels");
    balloons->require_subcommand(1);
    CLI::App* preview = balloons->add_subcommand(
        "preview",
        "Open LEVEL offscreen in its battle view, pop every enemy balloon and release the key balloon's key "
        "(when the key draw of the seed places one), and write a PNG SECONDS later: how the balloons deflate "
        "and sink and where the key flies. Exit status 1 when the level does not exist or nothing was "
        "drawn.");
    preview->add_option("LEVEL", level, "The level's scene name (Level8)")->required();
    preview->add_option("--screenshot", screenshot, "The PNG to write")->option_text("FILE")->required();
    preview->add_option("--seconds", seconds, "Seconds after the shot (default 0.6)")
        ->check(CLI::NonNegativeNumber);
    preview->add_option("--seed", seed, "Seed of the game's randomness, which draws the key (default 1)");
    preview->callback([&status] {
        // The tool prints its findings on standard output; log lines go to standard error.
        spdlog::set_default_logger(spdlog::stderr_color_mt("tool"));
        status = Preview();
    });
});

}  // namespace
