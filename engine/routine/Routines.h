#pragma once
#include "engine/routine/RoutineScheduler.h"
#include "engine/routine/Waits.h"

namespace engine {

/// Starting and stopping routines from game code.
class Routines {
public:
    /// Starts `routine` for `owner`; its first step runs now.
    static RoutineHandle Start(Behaviour& owner, Routine routine) {
        return RoutineScheduler::Get().Start(owner, std::move(routine));
    }
    static void Stop(RoutineHandle handle) { RoutineScheduler::Get().Stop(handle); }
    static void StopAll(Behaviour& owner) { RoutineScheduler::Get().StopAll(owner); }
    static bool IsRunning(RoutineHandle handle) { return RoutineScheduler::Get().IsRunning(handle); }
};

}  // namespace engine
