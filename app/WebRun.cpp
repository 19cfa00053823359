// The browser's frame loop: the page calls one frame at a time, so nothing here may block.
#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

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

namespace {

/// Where the page keeps saves and preferences (mirrored to its storage).
constexpr const char* SaveFolder = "/save";

/// What lives as long as the page: the loop returns to the browser between frames.
struct WebGame {
    explicit WebGame(const AppOptions& options) : options(options), window(engine::WindowSettings{}), session(this->options) {}

    AppOptions options;
    engine::Window window;
    AppSession session;
    double lastMs = emscripten_get_now();
    bool paused = false;
    int frame = 0;
};

AppOptions startOptions;
std::unique_ptr<WebGame> game;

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
    // A hidden tab is a paused app: the pause hooks save.
    if (game->window.Paused() != game->paused) engine.ApplicationPause(game->paused = game->window.Paused());
    const double now = emscripten_get_now();
    // A test run steps a fixed time per frame, so the same clicks give the same game.
    const float seconds = game->options.frames > 0 ? engine::Time::FixedDeltaTime()
                                                   : static_cast<float>((now - game->lastMs) / 1000.0);
    game->lastMs = now;
    engine.Frame(seconds);
    if (engine.FrameDrawn()) game->window.Present();
    if (game->options.frames > 0) Publish();
    if (game->options.frames > 0 && ++game->frame >= game->options.frames) emscripten_cancel_main_loop();
}

void Start() {
    game = std::make_unique<WebGame>(startOptions);
    if (!game->window.IsOpen()) return;
    game->session.Engine().System<engine::Renderer>();
    if (!game->session.OpenFirstScene()) return;
    // A fixed-step run is paced by timers (60 a second), which headless browsers advance.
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
