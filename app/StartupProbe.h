#pragma once
#include <string>
#include <string_view>

/// Watches a run for a moment of its start-up and announces it on standard output, so that a
/// program outside (bench/StartupBench) can time the start from its own clock.
class StartupProbe {
public:
    /// The first frame has been presented.
    static constexpr std::string_view FirstFrame = "first-frame";
    /// The battle level takes taps: its Start button, or the privacy panel over it, can be touched.
    static constexpr std::string_view BattleReady = "battle-ready";

    /// Watches for `moment` (one of the names above; empty watches for nothing).
    explicit StartupProbe(std::string moment) : moment(std::move(moment)) {}

    /// Call after each presented frame: true, once the moment has come and been announced.
    bool Check();

private:
    static bool BattleTakesTaps();

    std::string moment;
};
