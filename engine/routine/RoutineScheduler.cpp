#include "engine/routine/RoutineScheduler.h"

#include <spdlog/spdlog.h>

#include "engine/core/Misuse.h"

namespace engine {

RoutineScheduler::RoutineScheduler(Engine& engine) : engine(engine) {
    records.reserve(1024);
    freeRecords.reserve(1024);
    engine.RunInPhase(Phase::FixedRoutines, *this);
    engine.RunInPhase(Phase::FrameRoutines, *this);
    engine.RunInPhase(Phase::LateRoutines, *this);
    engine.RunInPhase(Phase::LowRateTick, *this);
}

// Frames are destroyed directly, without Finish, so the stored owner pointers are not followed
// here.
RoutineScheduler::~RoutineScheduler() {
    for (Record& r : records) {
        if (r.used && r.coroutine) r.coroutine.destroy();
    }
}

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    Routine::Handle coroutine = routine.Release();
    if (!coroutine) return {};
    if (!owner.GetGameObject().ActiveInHierarchy() || owner.GetGameObject().IsDestroyPending()) {
        ReportMisuse({"Routines", owner.Name()}, "activate the object first",
                     "routine not started: the object is inactive");
        coroutine.destroy();
        return {};
    }
    int index;
    if (!freeRecords.empty()) {
        index = freeRecords.back();
        freeRecords.pop_back();
    } else {
        index = static_cast<int>(records.size());
        records.emplace_back();
    }
    Record& r = records[static_cast<size_t>(index)];
    r.coroutine = coroutine;
    r.owner = &owner;
    r.ownerId = owner.Id();
    r.used = true;
    r.stopRequested = false;
    r.awaited = {};
    coroutine.promise().record = index;
    ++owner.runningRoutines;
    ++running;
    const RoutineHandle handle{index, r.generation};
    Resume(index);
    return handle;
}

void RoutineScheduler::Resume(int index) {
    Record* r = &records[static_cast<size_t>(index)];
    r->resuming = true;
    r->coroutine.resume();
    r = &records[static_cast<size_t>(index)];  // the routine may have started others
    r->resuming = false;
    if (r->coroutine.promise().failure) {
        try {
            std::rethrow_exception(r->coroutine.promise().failure);
        } catch (const std::exception& e) {
            spdlog::error("Routines '{}': a routine failed and was stopped: {}", r->owner->Name(), e.what());
        } catch (...) {
            spdlog::error("Routines '{}': a routine failed and was stopped", r->owner->Name());
        }
        Finish(index);
        return;
    }
    if (r->stopRequested) {
        Finish(index);
    } else if (r->coroutine.done()) {
        const RoutineHandle finished{index, r->generation};
        Finish(index);
        ResumeWaitersOf(finished);
    }
}

void RoutineScheduler::ResumeWaitersOf(RoutineHandle finished) {
    // A routine waiting for another goes on in the same moment the other completes.
    for (size_t i = 0; i < records.size(); ++i) {
        const Record& r = records[i];
        if (r.used && !r.resuming && r.awaited.record == finished.record &&
            r.awaited.generation == finished.generation) {
            Resume(static_cast<int>(i));
        }
    }
}

void RoutineScheduler::Finish(int index) {
    Record& r = records[static_cast<size_t>(index)];
    r.coroutine.destroy();
    r.coroutine = {};
    // The raw owner pointer is followed only while its id still resolves.
    if (ObjectRegistry::Resolve(r.ownerId)) --r.owner->runningRoutines;
    r.owner = nullptr;
    r.used = false;
    // With record 3 at generation 1, handle {3, 1} stops matching once this makes it 2.
    ++r.generation;
    --running;
    freeRecords.push_back(index);
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!IsRunning(handle)) return;
    Record& r = records[static_cast<size_t>(handle.record)];
    // A routine cannot destroy its own frame while running; it ends when it suspends.
    if (r.resuming) {
        r.stopRequested = true;
    } else {
        Finish(handle.record);
    }
}

void RoutineScheduler::StopAll(Behaviour& owner) {
    if (owner.runningRoutines == 0) return;
    for (size_t i = 0; i < records.size(); ++i) {
        const Record& r = records[i];
        if (r.used && r.owner == &owner && !r.stopRequested) {
            Stop({static_cast<int>(i), r.generation});
        }
    }
}

// A routine asked to stop counts as ended, even while its last step is still executing.
bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    if (handle.record < 0 || handle.record >= static_cast<int>(records.size())) return false;
    const Record& r = records[static_cast<size_t>(handle.record)];
    return r.used && r.generation == handle.generation && !r.stopRequested;
}

void RoutineScheduler::OnBehaviourStopped(Behaviour& behaviour) { StopAll(behaviour); }

void RoutineScheduler::Suspend(int index, WaitKind kind, double untilTime, bool (*condition)(const void*),
                               const void* state) {
    Record& r = records[static_cast<size_t>(index)];
    r.kind = kind;
    r.untilTime = untilTime;
    r.condition = condition;
    r.state = state;
    r.awaited = {};
    r.pass = pass;
    r.frame = engine.time.frameCount;
    r.fixedStamp = engine.time.fixedTime;
}

void RoutineScheduler::WaitFor(int index, RoutineHandle other) {
    // Suspend clears awaited, so the handle is stored after it. The null condition is not called,
    // because Ready tests awaited first.
    Suspend(index, WaitKind::Condition, 0.0, nullptr, nullptr);
    records[static_cast<size_t>(index)].awaited = other;
}

bool RoutineScheduler::Ready(const Record& r, Phase phase) const {
    // Clocks add up float frame times; a whisker of slack keeps 5 x 0.02 s from missing 0.1 s.
    constexpr double Slack = 1e-5;
    const TimeState& t = engine.time;
    // A wait begun in frame 10 before the frame phase runs must not end in that phase, so
    // WaitForSeconds(0) still lasts until frame 11.
    const bool laterFrame = t.frameCount > r.frame;
    switch (phase) {
        case Phase::FixedRoutines:
            return r.kind == WaitKind::FixedStep && t.fixedTime > r.fixedStamp;
        case Phase::LateRoutines:
            return r.kind == WaitKind::AfterAnimation;
        case Phase::LowRateTick:
            return r.kind == WaitKind::LowRateTick;
        case Phase::FrameRoutines:
            switch (r.kind) {
                case WaitKind::Frame: return laterFrame;
                case WaitKind::Seconds: return laterFrame && t.time + Slack >= r.untilTime;
                case WaitKind::RealSeconds: return laterFrame && t.realTime + Slack >= r.untilTime;
                case WaitKind::Condition:
                    return r.awaited ? !IsRunning(r.awaited) : laterFrame && r.condition(r.state);
                default: return false;
            }
        default:
            return false;
    }
}

void RoutineScheduler::RunWaiting(Phase phase) {
    const std::uint64_t thisPass = ++pass;
    // Records appended during the pass are left out. A lower record reused during it is held back
    // by its pass stamp: suspended in pass 8, it is taken by this loop in pass 9 at the earliest.
    const size_t count = records.size();
    for (size_t i = 0; i < count; ++i) {
        const Record& r = records[i];
        if (!r.used || r.resuming || r.pass >= thisPass || !Ready(r, phase)) continue;
        Resume(static_cast<int>(i));
    }
}

void RoutineScheduler::RunPhase(Phase phase) {
    if (running > 0) RunWaiting(phase);
}

}  // namespace engine
