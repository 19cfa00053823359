#include <spdlog/spdlog.h>

#include "app/AppOptions.h"
#include "app/AppSession.h"
#include "app/bot/BotFinger.h"
#include "engine/platform/Network.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Window.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"

namespace {

using Template::Managers::GameManager;
using Template::Managers::LevelManager;

constexpr float WaitSeconds = 20.0f;
constexpr int DragFrames = 20;
// The archers' bend and the preview ease in while the aim is held.
constexpr float HoldSeconds = 1.0f;

bool PlayersTurn() {
    const LevelManager* level = GameManager::CurrentLevel();
    return level && level->gameStage == LevelManager::GameStage::Game &&
           level->turn == LevelManager::Turn::Player;
}

/// Starts the battle and holds the aim; false (with a message) when the level never let it.
bool HoldAim(Bot::BotFinger& finger, const AppOptions& options) {
    // The privacy panel of a fresh data folder may slide in over the level first; the first
    // levels start their battle by themselves.
    const auto startTapped = [&] {
        finger.Tap("Accept");
        return PlayersTurn() || finger.Tap("Start Button");
    };
    if (!finger.WaitUntil(startTapped, WaitSeconds) || !finger.WaitUntil(PlayersTurn, WaitSeconds)) {
        spdlog::error("--aim: the battle did not start (is --scene a battle level?)");
        return false;
    }
    finger.WaitForTheView(WaitSeconds);
    // Points count from the top-left as a window's do; the pointer from the bottom-left.
    const auto height = static_cast<float>(engine::Screen::Height());
    finger.Press({options.aim[0], height - options.aim[1]});
    finger.Drag({options.aim[2], height - options.aim[3]}, DragFrames);
    finger.StepSeconds(HoldSeconds);
    return true;
}

}  // namespace

int RunAimShot(const AppOptions& options) {
    // Offline the no-connection window would cover the level.
    engine::Network::SetOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    const engine::WindowSettings settings = WindowFor(options, true);
    engine::Window window(settings);
    if (!window.IsOpen()) return 1;
    int status = 1;
    {
        AppSession session(options);
        engine::Engine& engine = session.Engine();
        engine.System<engine::Renderer>();
        Bot::BotFinger finger(engine);
        finger.DrawEveryFrame(window);
        if (session.OpenFirstScene() && HoldAim(finger, options))
            status = engine::Screenshot::Write(options.screenshot) ? 0 : 1;
        engine.ApplicationQuit();
    }
    engine::Network::SetOverride(std::nullopt);
    return status;
}
