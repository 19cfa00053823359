#include "app/AppSession.h"

#include <spdlog/spdlog.h>

#include <random>

#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"

AppSession::AppSession(const AppOptions& options) : options(options) {
    const unsigned seed = options.seed != 0 ? options.seed : std::random_device{}();
    engine::Random::InitState(seed);
    spdlog::debug("random seed {}", seed);
}

bool AppSession::OpenFirstScene() {
    if (!options.scene.empty()) return engine::SceneManager::LoadScene(options.scene);
    if (const engine::SceneEntry* first = engine::SceneRegistry::At(0)) {
        return engine::SceneManager::LoadScene(first->buildIndex);
    }
    return true;
}
