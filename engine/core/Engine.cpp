#include "engine/core/Engine.h"

#include <algorithm>
#include <atomic>
#include <cassert>

#include "engine/core/CachedCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Misuse.h"
#include "engine/core/Transform.h"

namespace engine {

size_t detail::NextSystemSlot() {
    static std::atomic<size_t> next{0};
    return next++;
}

namespace {
Engine* current = nullptr;

// Queues hold null where a behaviour was destroyed while waiting; those sort last.
bool ByOrder(const Behaviour* a, const Behaviour* b) {
    // With a null on either side, a goes first only if it is the real one; two nulls count as
    // equal, as std::sort requires.
    if (!a || !b) return a && !b;
    // Creation order breaks ties, so wake and start orders never depend on heap addresses.
    return a->ExecutionOrder() != b->ExecutionOrder() ? a->ExecutionOrder() < b->ExecutionOrder()
                                                      : a->CreationSequence() < b->CreationSequence();
}
}  // namespace

Engine::Engine() {
    scenes.push_back(std::make_unique<Scene>("DontDestroyOnLoad", -1));
    persistent = scenes.back().get();
    persistent->activated = true;
    scenes.push_back(std::make_unique<Scene>("Untitled", -1));
    active = scenes.back().get();
    active->activated = true;
    current = this;
}

Engine::~Engine() {
    // The OnDisable and OnDestroy hooks run below may use Engine::Current, so it must name this
    // engine.
    MakeCurrent();
    while (!objects.empty()) {
        // Going up to the root removes a whole tree at once. The systems must still exist here,
        // because StopBehaviour calls them.
        GameObject& root = objects.back()->GetTransform().Root().GetGameObject();
        DestroyGameObjectNow(root);
    }
    // Systems may call each other while shutting down; drop them newest first.
    while (!systems.empty()) systems.pop_back();
    if (current == this) current = nullptr;
}

Engine& Engine::Current() {
    assert(current && "no engine exists: create an engine (or the test fixture) first");
    return *current;
}

bool Engine::HasCurrent() {
    return current != nullptr;
}

void Engine::MakeCurrent() {
    current = this;
}

void Engine::RunInPhase(Phase phase, EngineSystem& system) {
    phaseSystems[static_cast<size_t>(phase)].push_back(&system);
}

void Engine::RunPhase(Phase phase) {
    for (EngineSystem* system : phaseSystems[static_cast<size_t>(phase)]) system->RunPhase(phase);
}

// ---- frame loop ------------------------------------------------------------

void Engine::Frame(float realSeconds) {
    MakeCurrent();
    const int steps = time.BeginFrame(realSeconds);
    RunPhase(Phase::Input);
    for (int i = 0; i < steps; ++i) RunFixedStep();
    RunStart();
    updateList.ForEach([](Behaviour& b) {
        b.Update();
        // RefreshLive tests the same bit, so a behaviour dropped here stays out of the list when
        // it is enabled again.
        if (b.unusedHooks & Behaviour::HookUpdate) Engine::Current().updateList.Remove(b);
    });
    RunPhase(Phase::FrameRoutines);
    RunPhase(Phase::FrameTweens);
    RunPhase(Phase::Animation);
    lateList.ForEach([](Behaviour& b) {
        b.LateUpdate();
        if (b.unusedHooks & Behaviour::HookLateUpdate) Engine::Current().lateList.Remove(b);
    });
    RunPhase(Phase::LateRoutines);
    if (time.LowRateDue()) RunPhase(Phase::LowRateTick);
    // Kept for comparison only, never dereferenced: the scene may be unloaded before the test
    // below.
    const Scene* shown = active;
    RunPhase(Phase::EndOfFrame);
    ProcessDestroys();
    frameDrawn = active == shown;
    RunPhase(Phase::Draw);
    ++time.frameCount;
}

void Engine::RunFixedStep() {
    time.BeginFixedStep();
    fixedList.ForEach([](Behaviour& b) {
        b.FixedUpdate();
        if (b.unusedHooks & Behaviour::HookFixedUpdate) Engine::Current().fixedList.Remove(b);
    });
    RunPhase(Phase::FixedRoutines);
    RunPhase(Phase::FixedTweens);
    RunPhase(Phase::Simulate);
    RunPhase(Phase::Contacts);
    time.EndFixedStep();
}

void Engine::RunStart() {
    // Behaviours enabled during a Start also start in this pass.
    while (!startQueue.empty()) {
        // starting is empty here, so the swap empties startQueue. Behaviours enabled by a Start
        // queue up there for the next round without disturbing this loop.
        starting.swap(startQueue);
        // ByOrder is a total order, so this sorts as a stable sort would, with no buffer.
        std::sort(starting.begin(), starting.end(), ByOrder);
        for (size_t i = 0; i < starting.size(); ++i) {
            Behaviour* b = starting[i];
            if (!b) continue;
            b->queuedForStart = false;
            // A behaviour disabled since it was queued is passed over; with queuedForStart
            // cleared, RefreshLive queues it again when it is next enabled.
            if (b->live && !b->started) {
                b->started = true;
                b->Start();
            }
        }
        starting.clear();
    }
}

// ---- behaviours ------------------------------------------------------------

void Engine::RegisterBehaviour(Behaviour& b) {
    b.sequence = nextSequence++;
    GameObject& owner = b.GetGameObject();
    WakeBatch* batch = nullptr;
    if (!spawnBatches.empty() && spawnDepth > 0) batch = spawnBatches.back().get();
    // A sleeping scene wins over an open spawn, so its behaviours wait for ActivateScene even if
    // EndSpawn comes first.
    if (!owner.GetScene().activated) batch = &owner.GetScene().sleeping;
    if (batch) {
        b.queuedForWake = true;
        batch->behaviours.push_back(&b);
    } else if (owner.ActiveInHierarchy()) {
        WakeNow(b);
    }
}

void Engine::WakeNow(Behaviour& b) {
    if (!b.awake) {
        // Set before the hook, so an Awake that switches its own object off and on cannot run
        // twice.
        b.awake = true;
        b.Awake();
    }
    RefreshLive(b);
}

void Engine::FlushWake(WakeBatch& batch) {
    std::vector<Behaviour*> waking;
    waking.swap(batch.behaviours);
    std::stable_sort(waking.begin(), waking.end(), ByOrder);
    for (Behaviour* b : waking) {
        if (!b) continue;  // destroyed while waiting
        b->queuedForWake = false;
        // Tested one by one, because an earlier Awake may have switched this object off; the
        // behaviour then wakes when the object is activated.
        if (b->GetGameObject().ActiveInHierarchy() && !b->IsDestroyPending()) WakeNow(*b);
    }
}

void Engine::RefreshLive(Behaviour& b) {
    const GameObject& owner = b.GetGameObject();
    const bool wanted = b.awake && b.enabled && !b.IsDestroyPending() && !owner.IsDestroyPending() &&
                        owner.ActiveInHierarchy();
    // Calls that change nothing end here, so OnEnable and OnDisable alternate. Enabling a
    // behaviour on an inactive object, for example, leaves wanted false and calls no hook.
    if (wanted == b.live) return;
    b.live = wanted;
    if (wanted) {
        if (!(b.unusedHooks & Behaviour::HookFixedUpdate)) fixedList.Add(b);
        if (!(b.unusedHooks & Behaviour::HookUpdate)) updateList.Add(b);
        if (!(b.unusedHooks & Behaviour::HookLateUpdate)) lateList.Add(b);
        if (!b.started && !b.queuedForStart) {
            b.queuedForStart = true;
            startQueue.push_back(&b);
        }
        b.OnEnable();
    } else {
        fixedList.Remove(b);
        updateList.Remove(b);
        lateList.Remove(b);
        b.OnDisable();
    }
}

void Engine::StopBehaviour(Behaviour& b) {
    RefreshLive(b);
    // Systems are told after OnDisable, so work begun in that hook can be ended too, and even when
    // the behaviour was not live.
    for (auto& system : systems) system->OnBehaviourStopped(b);
}

// ---- spawning ----------------------------------------------------------------

void Engine::BeginSpawn() {
    // Only the outermost spawn opens a batch. Depths 0, 1, 2, 1, 0 give one batch and one flush.
    if (spawnDepth++ == 0) spawnBatches.push_back(std::make_unique<WakeBatch>());
}

void Engine::EndSpawn() {
    assert(spawnDepth > 0);
    if (--spawnDepth > 0) return;
    // The batch leaves the list before it is flushed, so an Awake that spawns opens and flushes a
    // batch of its own.
    std::unique_ptr<WakeBatch> batch = std::move(spawnBatches.back());
    spawnBatches.pop_back();
    FlushWake(*batch);
}

GameObject& Engine::AddObject(std::unique_ptr<GameObject> object) {
    object->storageIndex = objects.size();
    objects.push_back(std::move(object));
    return *objects.back();
}

// ---- scenes ----------------------------------------------------------------

Scene& Engine::CreateScene(std::string name, int buildIndex) {
    scenes.push_back(std::make_unique<Scene>(std::move(name), buildIndex));
    return *scenes.back();
}

void Engine::SetBuildTarget(Scene* scene) {
    buildTarget = scene;
}

void Engine::ActivateScene(Scene& scene) {
    active = &scene;
    if (scene.activated) return;
    // Set before the flush, so behaviours created by an Awake wake at once. Left in the sleeping
    // batch they would stay asleep, as a second activation returns above.
    scene.activated = true;
    FlushWake(scene.sleeping);
}

void Engine::UnloadScene(Scene& scene) {
    assert(&scene != persistent);
    // Ids, not pointers: the hooks of one root may destroy another, which then resolves to null.
    // Collecting first also avoids changing objects while walking it.
    std::vector<ObjectId> roots;
    for (const auto& object : objects) {
        if (&object->GetScene() == &scene && !object->GetTransform().Parent()) roots.push_back(object->Id());
    }
    for (ObjectId id : roots) {
        if (auto* root = static_cast<GameObject*>(ObjectRegistry::Resolve(id))) DestroyGameObjectNow(*root);
    }
    if (buildTarget == &scene) buildTarget = nullptr;
    if (active == &scene) active = nullptr;
    std::erase_if(scenes, [&](const auto& s) { return s.get() == &scene; });
    // ActiveScene and BuildTarget dereference active, so an empty scene takes over when the active
    // one goes.
    if (!active) {
        scenes.push_back(std::make_unique<Scene>("Untitled", -1));
        active = scenes.back().get();
        active->activated = true;
    }
}

void Engine::MoveToScene(GameObject& object, Scene& scene) {
    object.scene = &scene;
    for (Transform* child : object.GetTransform().Children()) MoveToScene(child->GetGameObject(), scene);
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    MoveToScene(object.GetTransform().Root().GetGameObject(), *persistent);
}

// ---- application events ------------------------------------------------------

void Engine::ApplicationPause(bool paused) {
    for (size_t i = 0; i < objects.size(); ++i) {
        for (size_t c = 0; c < objects[i]->components.size(); ++c) {
            auto* b = CachedCast<Behaviour>(objects[i]->components[c].get());
            if (b && b->live) b->OnApplicationPause(paused);
        }
    }
}

void Engine::ApplicationQuit() {
    for (size_t i = 0; i < objects.size(); ++i) {
        for (size_t c = 0; c < objects[i]->components.size(); ++c) {
            auto* b = CachedCast<Behaviour>(objects[i]->components[c].get());
            if (b && b->awake) b->OnApplicationQuit();
        }
    }
    quitRequested = true;
}

// ---- destruction ---------------------------------------------------------------

void Destroy(Object& object, float delay) {
    Engine::Current().Destroy(object, delay);
}

void DontDestroyOnLoad(GameObject& object) {
    Engine::Current().DontDestroyOnLoad(object);
}

void Engine::Destroy(Object& object, float delay) {
    if (delay > 0.0f) {
        timedDestroys.push_back({object.Id(), time.time + delay});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        if (go->destroyPending) return;
        go->destroyPending = true;
    } else if (auto* component = dynamic_cast<Component*>(&object)) {
        if (dynamic_cast<Transform*>(component)) {
            ReportMisuse({"Transform", component->Name()}, "destroy its object instead",
                         "Destroy: a transform goes only with its object");
            return;
        }
        if (component->destroyPending) return;
        component->destroyPending = true;
    }
    destroyQueue.push_back(object.Id());
}

void Engine::ProcessDestroys() {
    for (size_t i = 0; i < timedDestroys.size();) {
        if (timedDestroys[i].time <= time.time) {
            // Destroy without a delay appends to destroyQueue, so a due object goes in the loop
            // below.
            if (Object* due = ObjectRegistry::Resolve(timedDestroys[i].id)) Destroy(*due);
            // The last entry fills the gap, so i stays put to test it next.
            timedDestroys[i] = timedDestroys.back();
            timedDestroys.pop_back();
        } else {
            ++i;
        }
    }
    // OnDestroy may destroy more; those go in this same pass.
    for (size_t i = 0; i < destroyQueue.size(); ++i) {
        // The id may already be dead, as with a child queued after its parent.
        if (Object* object = ObjectRegistry::Resolve(destroyQueue[i])) DestroyNow(*object);
    }
    destroyQueue.clear();
}

void Engine::DestroyNow(Object& object) {
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        DestroyGameObjectNow(*go);
    } else {
        DestroyComponentNow(static_cast<Component&>(object));
    }
}

void Engine::ForgetQueued(Behaviour& b) {
    if (b.queuedForStart) {
        // Slots are nulled, not erased: RunStart may be walking starting by index, and a shift
        // would make it skip a behaviour.
        std::replace(startQueue.begin(), startQueue.end(), &b, static_cast<Behaviour*>(nullptr));
        std::replace(starting.begin(), starting.end(), &b, static_cast<Behaviour*>(nullptr));
    }
    if (b.queuedForWake) {
        for (auto& batch : spawnBatches) std::erase(batch->behaviours, &b);
        for (auto& scene : scenes) std::erase(scene->sleeping.behaviours, &b);
    }
}

void Engine::DestroyGameObjectNow(GameObject& root) {
    // Parents before children; deleted in reverse so no transform outlives its parent.
    // The list reuses the last destroy's room; a destroy from inside this one takes its own.
    std::vector<GameObject*> doomed;
    doomed.swap(doomedScratch);
    doomed.assign(1, &root);
    for (size_t i = 0; i < doomed.size(); ++i) {
        doomed[i]->destroyPending = true;
        for (Transform* child : doomed[i]->GetTransform().Children())
            doomed.push_back(&child->GetGameObject());
    }
    const auto eachBehaviour = [&doomed](auto&& fn) {
        for (GameObject* object : doomed) {
            for (size_t c = 0; c < object->components.size(); ++c) {
                if (auto* b = CachedCast<Behaviour>(object->components[c].get())) fn(*b);
            }
        }
    };
    eachBehaviour([this](Behaviour& b) { StopBehaviour(b); });
    eachBehaviour([](Behaviour& b) {
        if (b.awake) b.OnDestroy();
    });
    eachBehaviour([this](Behaviour& b) { ForgetQueued(b); });
    root.GetTransform().DetachFromParent();
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
        const size_t index = (*it)->storageIndex;
        std::unique_ptr<GameObject> dying = std::move(objects[index]);
        if (index + 1 != objects.size()) {
            objects[index] = std::move(objects.back());
            objects[index]->storageIndex = index;
        }
        objects.pop_back();
    }
    doomed.clear();
    if (doomed.capacity() > doomedScratch.capacity()) doomedScratch.swap(doomed);
}

void Engine::DestroyComponentNow(Component& component) {
    GameObject& owner = component.GetGameObject();
    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        StopBehaviour(*b);
        if (b->awake) b->OnDestroy();
        ForgetQueued(*b);
    }
    std::erase_if(owner.components, [&](const auto& c) { return c.get() == &component; });
}

}  // namespace engine
