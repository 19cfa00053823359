#pragma once
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/routine/WaitKind.h"

namespace engine {

/// Runs the routines of the current engine in their phases. Each routine belongs to a
/// behaviour and ends when that behaviour's object is deactivated or destroyed.
class RoutineScheduler final : public EngineSystem {
public:
    explicit RoutineScheduler(Engine& engine);
    ~RoutineScheduler() override;
    static RoutineScheduler& Get() { return Engine::Current().System<RoutineScheduler>(); }

    /// Starts `routine` for `owner` and runs its first step now. An owner that is not
    /// active gets nothing started (like a deactivated object) and an empty handle.
    RoutineHandle Start(Behaviour& owner, Routine routine);
    /// Ends a routine (no-op for a finished one). Safe from inside the routine itself.
    void Stop(RoutineHandle handle);
    /// Ends every routine of `owner`.
    void StopAll(Behaviour& owner);
    /// True while the routine has not finished.
    bool IsRunning(RoutineHandle handle) const;
    /// Routines now running.
    int Count() const { return running; }

    /// Called by awaiters: the routine of `record` now waits for `kind`.
    void Suspend(int record, WaitKind kind, double untilTime, bool (*condition)(const void*), const void* state);
    /// Called by awaiters: the routine of `record` waits until `other` ends.
    void WaitFor(int record, RoutineHandle other);

    void RunPhase(Phase phase) override;
    void OnBehaviourStopped(Behaviour& behaviour) override;

private:
    struct Record {
        Routine::Handle coroutine;
        Behaviour* owner = nullptr;
        ObjectId ownerId{};
        WaitKind kind = WaitKind::Frame;
        double untilTime = 0.0;
        bool (*condition)(const void*) = nullptr;
        const void* state = nullptr;
        RoutineHandle awaited{};
        std::uint32_t generation = 1;
        std::uint64_t pass = 0;    // the pass that suspended it; it resumes only in a later one
        std::int64_t frame = 0;    // the frame it suspended in
        double fixedStamp = 0.0;   // the physics clock when it suspended
        bool used = false;
        bool resuming = false;
        bool stopRequested = false;
    };

    void Resume(int index);
    void Finish(int index);
    void ResumeWaitersOf(RoutineHandle finished);
    bool Ready(const Record& record, Phase phase) const;
    void RunWaiting(Phase phase);

    Engine& engine;
    std::vector<Record> records;
    std::vector<int> freeRecords;
    std::uint64_t pass = 1;
    int running = 0;
};

}  // namespace engine
