#pragma once
#include "app/AppOptions.h"
#include "engine/core/Engine.h"

/// The part of a run that window and headless modes share: the engine, the data
/// folder, the seed and the first scene.
class AppSession {
public:
    explicit AppSession(const AppOptions& options);
    /// Asks for the first scene (the one named on the command line, else the first in
    /// the scene list); false when a named scene does not exist.
    bool OpenFirstScene();
    engine::Engine& Engine() { return engine; }

private:
    /// Fills the scene list once: the game's scenes first, then the demos.
    static void RegisterScenes();

    const AppOptions& options;
    engine::Engine engine;
};
