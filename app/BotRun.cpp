#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "app/AppOptions.h"
#include "app/AppSession.h"
#include "app/bot/BotPlayer.h"
#include "engine/platform/Network.h"

int RunBot(const AppOptions& options) {
    // Offline the no-connection window covers the level and nothing could be played.
    engine::Network::SetOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    AppSession session(options);
    if (!session.OpenFirstScene()) return 1;
    engine::Engine& engine = session.Engine();
    Bot::BotPlayer bot(engine, options.aimError);
    const auto realStart = std::chrono::steady_clock::now();
    int played = 0;
    int won = 0;
    int turns = 0;
    double gameSeconds = 0.0;
    int highestArmyLevel = 0;
    int merges = 0;
    std::string offeredAt;
    std::string extendedAt;
    bool faulted = false;
    for (; played < options.levels && !faulted; ++played) {
        const Bot::LevelReport report = bot.PlayLevel();
        faulted = !report.fault.empty();
        won += report.won ? 1 : 0;
        turns += report.turns;
        gameSeconds += report.seconds;
        highestArmyLevel = std::max(highestArmyLevel, report.armyLevel);
        merges += report.merges;
        if (report.offered && offeredAt.empty()) offeredAt = report.name;
        if (report.extended && extendedAt.empty()) extendedAt = report.name;
        if (faulted) {
            fmt::print("{:<14} fault: {}\n", report.name, report.fault);
        } else {
            fmt::print("{:<14} {:<4}  turns {:>3}  {:>7.1f} s  army {:>2} (bought {}, merged {}){}\n",
                       report.name, report.won ? "won" : "lost", report.turns, report.seconds,
                       report.armyLevel, report.bought, report.merges,
                       report.extended ? ", board extended" : "");
        }
    }
    const double realSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - realStart).count();
    const double frameSeconds = engine.time.unscaledTime;
    fmt::print(
        "{} levels: {} won, {} lost; {} turns; {:.1f} s of battle, {:.1f} s of game time in {:.2f} s "
        "({:.0f}x real time)\n",
        played, won, played - won, turns, gameSeconds, frameSeconds, realSeconds,
        realSeconds > 0.0 ? frameSeconds / realSeconds : 0.0);
    fmt::print("army: highest level {}, {} merges; board extension offered on {}, taken on {}\n",
               highestArmyLevel, merges, offeredAt.empty() ? "no level" : offeredAt,
               extendedAt.empty() ? "no level" : extendedAt);
    engine.ApplicationQuit();
    engine::Network::SetOverride(std::nullopt);
    return faulted ? 1 : 0;
}
