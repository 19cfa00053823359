#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/AsyncOperation.h"

namespace engine {

/// Loads registered scenes into the current engine. Loads happen at the end of the
/// frame: the old scene's objects are destroyed (except those kept across loads),
/// then the new scene is built and its objects wake.
class SceneManager final : public EngineSystem {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager() override;
    static SceneManager& Get() { return Engine::Current().System<SceneManager>(); }

    /// Replaces the active scene at the end of this frame. False (with a logged
    /// message) when no scene has that name.
    static bool LoadScene(std::string_view name);
    static bool LoadScene(int buildIndex);
    /// Starts loading in the background; nullptr (with a logged message) for an unknown name.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    /// Loads the active scene again by its build index.
    static bool ReloadActiveScene();
    static Scene& ActiveScene() { return Engine::Current().ActiveScene(); }

    void RunPhase(Phase phase) override;

private:
    bool Request(const SceneEntry* entry, std::string_view asked);
    std::shared_ptr<AsyncOperation> RequestAsync(const SceneEntry* entry, std::string_view asked);
    Scene& Build(const SceneEntry& entry);
    void SwitchTo(Scene& scene);
    void Advance(AsyncOperation& operation);

    Engine& engine;
    const SceneEntry* pending = nullptr;
    std::vector<std::shared_ptr<AsyncOperation>> operations;
};

}  // namespace engine
