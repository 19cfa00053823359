#pragma once
// The engine: objects, scenes, clocks, systems and the frame loop.
//
// One frame, in order (Engine::Frame):
//   1. Input phase (pointer, touches, keys).
//   2. For each physics step due: FixedUpdate of started behaviours, then the phases
//      FixedRoutines, FixedTweens, Simulate, Contacts.
//   3. Start of behaviours enabled since the last frame (in execution order; behaviours
//      created during Start also start in this pass).
//   4. Update, then the phases FrameRoutines and FrameTweens.
//   5. Animation phase.
//   6. LateUpdate, then the LateRoutines phase.
//   7. LowRateTick phase, a few times per second of unscaled time.
//   8. EndOfFrame phase (scene loads), then destruction of everything Destroy was called on.
//   9. Draw phase (audio mixes; nothing is drawn when step 8 switched the active scene, see
//      FrameDrawn): the Renderer draws every camera (render-texture cameras first, then by
//      depth); systems registered after it (UI canvases) draw over its picture. The window
//      presents the frame after Engine::Frame returns, so a screenshot read in between
//      holds the whole Draw phase.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/BehaviourList.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/core/TimeState.h"
#include "engine/core/detail/SystemSlot.h"

namespace engine {

class GameObject;
class Component;

class Engine {
public:
    /// Creates an engine with one empty active scene and makes it current.
    Engine();
    /// Destroys every object (OnDisable and OnDestroy run) and then the systems.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The engine game code talks to.
    static Engine& Current();
    static bool HasCurrent();
    void MakeCurrent();

    /// Runs one frame that took `realSeconds` of real time.
    void Frame(float realSeconds);

    /// The system of type T, created on first use (T's constructor takes Engine&).
    template <class T>
    T& System();
    /// The system of type T if it exists.
    template <class T>
    T* FindSystem() const;
    /// Makes `system` run in `phase`, after those already registered there.
    void RunInPhase(Phase phase, EngineSystem& system);

    // Scenes.
    Scene& ActiveScene() const { return *active; }
    /// The scene that outlives loads (objects passed to DontDestroyOnLoad).
    Scene& PersistentScene() const { return *persistent; }
    /// A new scene, asleep; objects created while it is the build target go into it.
    Scene& CreateScene(std::string name, int buildIndex);
    /// Makes `scene` the target of GameObject::Create (nullptr: the active scene).
    void SetBuildTarget(Scene* scene);
    Scene& BuildTarget() const { return buildTarget ? *buildTarget : *active; }
    /// Wakes a scene built asleep and makes it the active scene.
    void ActivateScene(Scene& scene);
    /// Destroys a scene and all its objects now (OnDisable and OnDestroy run).
    void UnloadScene(Scene& scene);
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return scenes; }

    // Objects.
    /// Destroys an object or component at the end of this frame, or after `delay` seconds.
    void Destroy(Object& object, float delay = 0.0f);
    /// Moves a root object and its children into the persistent scene.
    void DontDestroyOnLoad(GameObject& object);
    /// Every live game object, in no particular order.
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects; }

    /// Starts a spawn: components created until EndSpawn wake together, in execution order.
    void BeginSpawn();
    void EndSpawn();

    // Application events.
    void ApplicationPause(bool paused);
    void ApplicationQuit();
    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }
    /// False for a frame that switched the active scene at its end: the new scene has not had its
    /// Start and Update yet, so its first picture is the next frame's and the window keeps the last.
    bool FrameDrawn() const { return frameDrawn; }

    TimeState time;

private:
    friend class GameObject;
    friend class Behaviour;
    friend class Transform;

    GameObject& AddObject(std::unique_ptr<GameObject> object);
    void RegisterBehaviour(Behaviour& behaviour);
    void RefreshLive(Behaviour& behaviour);
    void WakeNow(Behaviour& behaviour);
    void FlushWake(WakeBatch& batch);
    void RunStart();
    void RunFixedStep();
    void RunPhase(Phase phase);
    void ProcessDestroys();
    void DestroyNow(Object& object);
    void DestroyGameObjectNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void StopBehaviour(Behaviour& behaviour);
    void ForgetQueued(Behaviour& behaviour);
    void MoveToScene(GameObject& object, Scene& scene);

    struct TimedDestroy {
        ObjectId id;
        double time;
    };

    std::vector<std::unique_ptr<Scene>> scenes;
    Scene* active = nullptr;
    Scene* persistent = nullptr;
    Scene* buildTarget = nullptr;
    std::vector<std::unique_ptr<GameObject>> objects;
    BehaviourList fixedList{0};
    BehaviourList updateList{1};
    BehaviourList lateList{2};
    std::vector<Behaviour*> startQueue;
    std::vector<Behaviour*> starting;
    std::vector<std::unique_ptr<WakeBatch>> spawnBatches;
    int spawnDepth = 0;
    std::vector<ObjectId> destroyQueue;
    std::vector<TimedDestroy> timedDestroys;
    std::vector<GameObject*> doomedScratch;  // kept between destroys for its capacity
    std::uint64_t nextSequence = 1;
    bool quitRequested = false;
    bool frameDrawn = true;

    std::vector<std::unique_ptr<EngineSystem>> systems;
    std::vector<EngineSystem*> systemsBySlot;  // by detail::SystemSlot, nullptr where none
    std::array<std::vector<EngineSystem*>, static_cast<size_t>(Phase::Count)> phaseSystems;
};

/// Destroys an object or component of the current engine at the end of the frame.
void Destroy(Object& object, float delay = 0.0f);
/// Keeps a root object alive across scene loads.
void DontDestroyOnLoad(GameObject& object);

/// Builds a spawned object tree so that it wakes as one (like a template copy).
class SpawnScope {
public:
    SpawnScope() { Engine::Current().BeginSpawn(); }
    ~SpawnScope() { Engine::Current().EndSpawn(); }
    SpawnScope(const SpawnScope&) = delete;
    SpawnScope& operator=(const SpawnScope&) = delete;
};

template <class T>
T& Engine::System() {
    if (T* found = FindSystem<T>()) return *found;
    auto made = std::make_unique<T>(*this);
    T& result = *made;
    const size_t slot = detail::SystemSlot<T>();
    if (slot >= systemsBySlot.size()) systemsBySlot.resize(slot + 1, nullptr);
    systemsBySlot[slot] = made.get();
    systems.push_back(std::move(made));
    return result;
}

template <class T>
T* Engine::FindSystem() const {
    const size_t slot = detail::SystemSlot<T>();
    return slot < systemsBySlot.size() ? static_cast<T*>(systemsBySlot[slot]) : nullptr;
}

}  // namespace engine
