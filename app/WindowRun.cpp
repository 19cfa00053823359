#include <GLES3/gl3.h>
#include <spdlog/spdlog.h>

#include <chrono>

#include "app/AppSession.h"
#include "app/StartupProbe.h"
#include "engine/core/Time.h"
#include "engine/render/Application.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Window.h"

int RunWindow(const AppOptions& options) {
    const engine::WindowSettings settings = WindowFor(options, options.offscreen);
    // The window outlives the session, so the engine frees its GL objects while the context lives.
    engine::Window window(settings);
    if (!window.IsOpen()) return 1;
    AppSession session(options);
    engine::Engine& engine = session.Engine();
    // The renderer takes its place in the Draw phase before any scene adds passes that draw over it.
    engine.System<engine::Renderer>();
    if (!session.OpenFirstScene()) return 1;
    const bool capture = !options.screenshot.empty();
    StartupProbe probe(options.exitAt);
    // A timed start paces its frames as a phone's 60 Hz display would.
    if (!options.exitAt.empty() && engine::Application::TargetFrameRate() <= 0)
        engine::Application::SetTargetFrameRate(60);
    int status = 0;
    auto last = std::chrono::steady_clock::now();
    bool paused = false;
    for (int frame = 0; window.PumpEvents() && !engine.QuitRequested(); ++frame) {
        // The pause hooks save progress before the system may end a backgrounded game.
        if (window.Paused() != paused) engine.ApplicationPause(paused = window.Paused());
        const auto now = std::chrono::steady_clock::now();
        // A screenshot run steps a fixed time per frame, so one command always gives the same picture.
        engine.Frame(capture ? engine::Time::FixedDeltaTime()
                             : std::chrono::duration<float>(now - last).count());
        last = now;
        // A frame that switched scenes drew nothing: the last picture stays, and a run ends on a drawn one.
        const bool lastFrame = options.frames > 0 && frame + 1 >= options.frames && engine.FrameDrawn();
        // Read back before presenting: the whole Draw phase (UI included) is in the back buffer now.
        if (lastFrame && capture && !engine::Screenshot::Write(options.screenshot)) status = 1;
        if (engine.FrameDrawn()) window.Present();
        // The offscreen driver queues frames without end; a frame counts once it is drawn.
        if (options.offscreen) glFinish();
        if (lastFrame || (engine.FrameDrawn() && probe.Check())) break;
    }
    engine.ApplicationQuit();
    return status;
}
