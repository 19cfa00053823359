#include "app/AppSession.h"

#include <spdlog/spdlog.h>

#include <random>

#include "app/DemoScenes.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/Random.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Kelmor_Game/Gameplay/TrajectoryDebugView.h"
#include "game/Scenes/GameScenes.h"

AppSession::AppSession(const AppOptions& options) : options(options) {
    // The sounds are needed once a level loads; the start-up scene plays while they are made.
    engine::SoundLibrary::Prepare();
    const unsigned seed = options.seed != 0 ? options.seed : std::random_device{}();
    engine::Random::InitState(seed);
    spdlog::debug("random seed {}", seed);
    if (!options.dataFolder.empty()) engine::DataFolder::Set(options.dataFolder);
    engine::AtomicFile::SweepLeftovers(engine::DataFolder::Path());
    Kelmor_Game::TrajectoryDebugView::startShown = options.debugView;
    RegisterScenes();
}

void AppSession::RegisterScenes() {
    // The list outlives a session, so a second one must not add the scenes again.
    if (!engine::SceneRegistry::All().empty()) return;
    Scenes::GameScenes::RegisterAll();
    DemoScenes::RegisterAll();
}

bool AppSession::OpenFirstScene() {
    if (!options.scene.empty()) return engine::SceneManager::LoadScene(options.scene);
    if (const engine::SceneEntry* first = engine::SceneRegistry::At(0)) {
        return engine::SceneManager::LoadScene(first->buildIndex);
    }
    return true;
}
