#include "engine/scene/SceneManager.h"

#include "engine/core/Aside.h"
#include "engine/core/Misuse.h"
#include "engine/scene/SceneRegistry.h"

namespace engine {

SceneManager::SceneManager(Engine& engine) : engine(engine) { engine.RunInPhase(Phase::EndOfFrame, *this); }

SceneManager::~SceneManager() {
    // Staged scenes die with the engine; preparations must finish before their operation goes.
    for (auto& operation : operations) {
        if (operation->preparing.valid()) operation->preparing.wait();
    }
}

bool SceneManager::LoadScene(std::string_view name) { return Get().Request(SceneRegistry::Find(name), name); }

bool SceneManager::LoadScene(int buildIndex) {
    return Get().Request(SceneRegistry::At(buildIndex), fmt::format("#{}", buildIndex));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    return Get().RequestAsync(SceneRegistry::Find(name), name);
}

bool SceneManager::ReloadActiveScene() { return LoadScene(ActiveScene().BuildIndex()); }

bool SceneManager::Request(const SceneEntry* entry, std::string_view asked) {
    if (!entry) {
        ReportMisuse({"SceneManager"}, "register it with SceneRegistry::Register",
                     "scene '{}' is not in the scene list", asked);
        return false;
    }
    pending = entry;
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::RequestAsync(const SceneEntry* entry, std::string_view asked) {
    if (!entry) {
        ReportMisuse({"SceneManager"}, "register it with SceneRegistry::Register",
                     "scene '{}' is not in the scene list", asked);
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    operation->entry = entry;
    if (entry->prepare) {
        AsyncOperation* op = operation.get();
        op->preparing = RunAside([op] {
            op->entry->prepare(op->prepareProgress);
            op->prepareProgress = 1.0f;
        });
    } else {
        operation->prepareProgress = 1.0f;
    }
    operations.push_back(operation);
    return operation;
}

Scene& SceneManager::Build(const SceneEntry& entry) {
    Scene& scene = engine.CreateScene(entry.name, entry.buildIndex);
    engine.SetBuildTarget(&scene);
    entry.build();
    engine.SetBuildTarget(nullptr);
    return scene;
}

void SceneManager::SwitchTo(Scene& scene) {
    Scene& old = engine.ActiveScene();
    if (&old != &scene) engine.UnloadScene(old);
    engine.ActivateScene(scene);
}

void SceneManager::Advance(AsyncOperation& op) {
    if (!op.staged && (!op.preparing.valid() || Ready(op.preparing))) {
        if (op.preparing.valid()) op.preparing.get();
        op.staged = &Build(*op.entry);
    }
    if (op.staged && op.allowSceneActivation) {
        SwitchTo(*op.staged);
        op.done = true;
        if (op.completed) op.completed();
    }
}

void SceneManager::RunPhase(Phase) {
    if (const SceneEntry* entry = pending) {
        // Cleared first, so a load requested while this one builds is kept for the next frame.
        pending = nullptr;
        if (entry->prepare) {
            std::atomic<float> progress{0.0f};
            entry->prepare(progress);
        }
        SwitchTo(Build(*entry));
    }
    // Indexed because a completed callback may start another load and grow the list.
    for (size_t i = 0; i < operations.size(); ++i) Advance(*operations[i]);
    std::erase_if(operations, [](const auto& op) { return op->done; });
}

}  // namespace engine
