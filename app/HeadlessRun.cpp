#include <spdlog/spdlog.h>

#include "app/AppSession.h"
#include "engine/core/Time.h"
#include "engine/platform/QuitSignals.h"

int RunHeadless(const AppOptions& options) {
    AppSession session(options);
    engine::QuitSignals::Install();
    if (!session.OpenFirstScene()) return 1;
    engine::Engine& engine = session.Engine();
    // One physics step per frame keeps headless runs exactly repeatable.
    const float frameSeconds = engine::Time::FixedDeltaTime();
    for (int frame = 0; frame < options.frames && !engine.QuitRequested() && !engine::QuitSignals::Received();
         ++frame)
        engine.Frame(frameSeconds);
    engine.ApplicationQuit();
    spdlog::info("headless run ended after {} frames", engine.time.frameCount);
    return 0;
}
