#pragma once
#include "engine/core/Phase.h"

namespace engine {

class Behaviour;

/// A part of the engine that runs in some phases of every frame (physics, routines,
/// tweens, drawing, ...) or only keeps state that belongs to one engine (scene list,
/// templates, ...). Systems are created on first use by Engine::System<T>() and register
/// the phases they need in their constructor.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    /// Runs this system's work for one phase it registered for.
    virtual void RunPhase(Phase /*phase*/) {}
    /// A behaviour's object was deactivated or destroyed; work it owns must end.
    virtual void OnBehaviourStopped(Behaviour& /*behaviour*/) {}
};

}  // namespace engine
