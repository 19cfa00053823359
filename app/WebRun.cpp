// The browser's frame loop: the page calls one frame at a time, so nothing here may block.
#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "app/AppSession.h"
#include "app/WebStatus.h"
#include "engine/core/Time.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PersistentFolder.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "game/Template/Managers/GameManager.h"

namespace {

/// Where the page keeps saves and preferences (mirrored to its storage).
constexpr const char* SaveFolder = "/save";
/// How often the store is written while the page plays.
constexpr double AutoSaveMs = 5000.0;

/// What lives as long as the page: the loop returns to the browser between frames.
struct WebGame {
    explicit WebGame(const AppOptions& options)
        : options(options), window(engine::WindowSettings{}), session(this->options) {}

    AppOptions options;
    engine::Window window;
    AppSession session;
    double lastMs = emscripten_get_now();
    double savedMs = lastMs;
    bool paused = false;
    /// The first picture is up, and the page's loading bar gone.
    bool shown = false;
    int frame = 0;
};

AppOptions startOptions;
std::unique_ptr<WebGame> game;

// A page can be closed without a pause the game hears in time (its storage write is cut off
// with it), so the store is written every few seconds as well.
void AutoSave(double nowMs) {
    if (nowMs - game->savedMs < AutoSaveMs) return;
    game->savedMs = nowMs;
    if (Template::Managers::GameManager::HasStore()) Template::Managers::GameManager::Store().Save();
}

// A test run shows its page what is on screen (tests/web reads it).
void Publish() {
    const std::string status = WebStatus::Describe();
    EM_ASM({ window.tolvenarStatus = UTF8ToString($0); }, status.c_str());
}

void Frame() {
    engine::Engine& engine = game->session.Engine();
    if (!game->window.PumpEvents() || engine.QuitRequested()) {
        engine.ApplicationQuit();
        emscripten_cancel_main_loop();
        return;
    }
    const double now = emscripten_get_now();
    // A test run steps a fixed time per frame, so the same clicks give the same game.
    const float seconds = game->options.frames > 0 ? engine::Time::FixedDeltaTime()
                                                   : static_cast<float>((now - game->lastMs) / 1000.0);
    game->lastMs = now;
    engine.Frame(seconds);
    if (engine.FrameDrawn()) {
        game->window.Present();
        if (!game->shown) EM_ASM({ if (Module.firstFrame) Module.firstFrame(); });
        game->shown = true;
    }
    if (game->options.frames > 0) Publish();
    AutoSave(now);
    if (game->options.frames > 0 && ++game->frame >= game->options.frames) emscripten_cancel_main_loop();
}

// A hidden or closing tab is a paused app, and the pause hooks save. It must happen inside the
// browser's event: a closing page runs no further frame.
void Pause(bool paused) {
    if (!game || game->paused == paused) return;
    game->paused = paused;
    game->session.Engine().ApplicationPause(paused);
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    Pause(event->hidden != 0);
    return EM_FALSE;
}

const char* OnUnload(int, const void*, void*) {
    Pause(true);
    return nullptr;  // no "leave this page?" question
}

void Start() {
    game = std::make_unique<WebGame>(startOptions);
    if (!game->window.IsOpen()) return;
    game->session.Engine().System<engine::Renderer>();
    if (!game->session.OpenFirstScene()) return;
    // A fixed-step run is paced by timers (60 a second), which headless browsers advance.
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
    emscripten_set_beforeunload_callback(nullptr, OnUnload);
    emscripten_set_main_loop(Frame, game->options.frames > 0 ? 60 : 0, false);
}

}  // namespace

int RunWeb(const AppOptions& options) {
    startOptions = options;
    startOptions.dataFolder = SaveFolder;
    engine::PersistentFolder::Mount(SaveFolder, Start);
    return 0;
}
#endif
