#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "app/AppOptions.h"
#include "app/AppSession.h"
#include "app/bot/ArmySummary.h"
#include "app/bot/BotPlayer.h"
#include "app/bot/BotShots.h"
#include "engine/platform/Network.h"
#include "engine/platform/QuitSignals.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "game/Template/Managers/GameManager.h"

namespace {

/// One level's line: its result, turns, battle time and army, or the fault that stopped the run.
/// Each line is flushed as it is written: a run that ends abruptly keeps the levels it played.
void PrintLevel(const Bot::LevelReport& report) {
    if (!report.fault.empty()) {
        fmt::print("{:<14} fault: {}\n", report.name, report.fault);
    } else {
        fmt::print("{:<14} {:<4}  turns {:>3}  {:>7.1f} s  army {:>2} (bought {}, {} by video, merged {}){}",
                   report.name, report.won ? "won" : "lost", report.turns, report.seconds, report.armyLevel,
                   report.bought, report.byVideo, report.merges, report.extended ? ", board extended" : "");
        fmt::print("  bombs {}, loosened {}, balloons {}{}", report.bombs, report.loosened, report.balloons,
                   report.key ? ", key" : "");
        if (report.roulette)
            fmt::print(", roulette {}", report.rouletteFactor > 1 ? fmt::format("x{}", report.rouletteFactor)
                                                                  : std::string("unpaid"));
        if (report.missionsPaid > 0)
            fmt::print(", missions paid {}{}", report.missionsPaid,
                       report.missionChest ? " and their chest" : "");
        if (report.chestRoom)
            fmt::print(", chest room: {} opened{}", report.chestsOpened, report.skinWon ? ", skin won" : "");
        fmt::print("\n");
    }
    std::fflush(stdout);
}

/// Plays the levels and prints a line for each and the summary; false after a fault.
bool PlayLevels(engine::Engine& engine, Bot::BotPlayer& bot, int levels) {
    const auto realStart = std::chrono::steady_clock::now();
    int played = 0;
    int won = 0;
    int turns = 0;
    int bombs = 0;
    int loosened = 0;
    int downed = 0;
    int balloons = 0;
    int keys = 0;
    int roulettes = 0;
    int chestRooms = 0;
    int missions = 0;
    int missionChests = 0;
    double gameSeconds = 0.0;
    Bot::ArmySummary army;
    bool faulted = false;
    // A signal ends the run after the level in play; the quit below then saves as a player's quit does.
    for (; played < levels && !faulted && !engine::QuitSignals::Received(); ++played) {
        const Bot::LevelReport report = bot.PlayLevel();
        faulted = !report.fault.empty();
        army.Add(report);
        won += report.won ? 1 : 0;
        turns += report.turns;
        bombs += report.bombs;
        loosened += report.loosened;
        downed += report.downed;
        balloons += report.balloons;
        keys += report.key ? 1 : 0;
        roulettes += report.roulette ? 1 : 0;
        chestRooms += report.chestRoom ? 1 : 0;
        missions += report.missionsPaid;
        missionChests += report.missionChest ? 1 : 0;
        gameSeconds += report.seconds;
        PrintLevel(report);
    }
    const double realSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - realStart).count();
    const double frameSeconds = engine.time.unscaledTime;
    fmt::print(
        "{} levels: {} won, {} lost; {} turns; {:.1f} s of battle, {:.1f} s of game time in {:.2f} s "
        "({:.0f}x real time)\n",
        played, won, played - won, turns, gameSeconds, frameSeconds, realSeconds,
        realSeconds > 0.0 ? frameSeconds / realSeconds : 0.0);
    army.Print();
    fmt::print("bombs: {} thrown, {} structure pieces knocked loose, {} structures brought down\n", bombs,
               loosened, downed);
    fmt::print(
        "air: {} balloons shot down, {} keys collected; roulette offered on {} of {} wins; {} chest rooms\n",
        balloons, keys, roulettes, won, chestRooms);
    fmt::print(
        "missions: {} paid, {} mission chests; skin worn: {}\n", missions, missionChests,
        Template::Managers::GameManager::Store().GetPref(Template::Scriptable::Prefs::BastionSkin).AsInt());
    std::fflush(stdout);
    return !faulted;
}

}  // namespace

int RunBot(const AppOptions& options) {
    // Offline the no-connection window covers the level and nothing could be played.
    engine::Network::SetOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    const bool drawing = !options.botScreenshots.empty();
    // Screenshots need frames drawn: an invisible window through the offscreen driver.
    std::optional<engine::Window> window;
    if (drawing) {
        engine::WindowSettings settings;
        settings.offscreen = true;
        window.emplace(settings);
        if (!window->IsOpen()) return 1;
    }
    int status = 1;
    {
        AppSession session(options);
        engine::QuitSignals::Install();
        engine::Engine& engine = session.Engine();
        if (drawing) engine.System<engine::Renderer>();
        if (session.OpenFirstScene()) {
            Bot::BotPlayer bot(engine, options.aimError, options.botIdleSteps);
            if (options.botNaive) bot.AimNaively();
            std::optional<Bot::BotShots> shots;
            if (drawing) {
                shots.emplace(options.botScreenshots);
                bot.onMoment = [&shots](std::string_view moment) { shots->Take(moment); };
                // The offscreen driver queues frames without end; each is drawn before the next.
                bot.Finger().afterFrame = [] { glFinish(); };
            }
            status = PlayLevels(engine, bot, options.levels) ? 0 : 1;
            if (shots && !shots->Complete()) status = 1;
        }
        engine.ApplicationQuit();
    }
    engine::Network::SetOverride(std::nullopt);
    return status;
}
