#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <spdlog/spdlog.h>

#include <chrono>

#include "app/AppSession.h"
#include "engine/input/SdlInput.h"

namespace {
// Until the renderer lands the window shows the sky colour of the battlefield.
constexpr float Sky[4] = {0.53f, 0.74f, 0.92f, 1.0f};

bool PumpEvents(SDL_Window* window) {
    int pointW = 0, pointH = 0, pixelW = 0, pixelH = 0;
    SDL_GetWindowSize(window, &pointW, &pointH);
    SDL_GL_GetDrawableSize(window, &pixelW, &pixelH);
    const float scale = pointW > 0 ? static_cast<float>(pixelW) / static_cast<float>(pointW) : 1.0f;
    SDL_Event event;
    bool open = true;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) open = false;
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) open = false;
        engine::SdlInput::Translate(event, {static_cast<float>(pixelW), static_cast<float>(pixelH)}, scale);
    }
    return open;
}
}  // namespace

int RunWindow(const AppOptions& options) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        spdlog::error("cannot start SDL video: {}", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("Tolvenar", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        spdlog::error("cannot open an OpenGL ES 3.0 window: {}", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_GL_SetSwapInterval(1);
    int status = 0;
    {
        AppSession session(options);
        if (!session.OpenFirstScene()) status = 1;
        engine::Engine& engine = session.Engine();
        auto last = std::chrono::steady_clock::now();
        for (int frame = 0; status == 0 && PumpEvents(window) && !engine.QuitRequested(); ++frame) {
            const auto now = std::chrono::steady_clock::now();
            engine.Frame(std::chrono::duration<float>(now - last).count());
            last = now;
            glClearColor(Sky[0], Sky[1], Sky[2], Sky[3]);
            glClear(GL_COLOR_BUFFER_BIT);
            SDL_GL_SwapWindow(window);
            if (options.frames > 0 && frame + 1 >= options.frames) break;
        }
        engine.ApplicationQuit();
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return status;
}
