#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace engine {

class Collider;
struct Collision;

/// A component with lifecycle hooks. Hook order for one behaviour:
/// Awake (once, when its object is first active) → OnEnable → Start (before its
/// first Update or FixedUpdate) → FixedUpdate / Update / LateUpdate each step and
/// frame while enabled and active → OnDisable (when disabled or deactivated) →
/// OnDestroy (at the end of the frame in which it was destroyed, if it was awake).
/// A hook that is not overridden costs nothing after its first call.
class Behaviour : public Component {
public:
    /// The behaviour's own switch.
    bool Enabled() const { return enabled; }
    /// Turns the behaviour on or off (OnEnable / OnDisable follow when its object is active).
    void SetEnabled(bool value);
    /// True when enabled and its object is active in the hierarchy.
    bool IsActiveAndEnabled() const { return live; }
    /// Order among behaviour types: lower wakes and updates first (default 0).
    int ExecutionOrder() const { return order; }
    /// Place in creation order; it orders behaviours of the same execution order.
    std::uint64_t CreationSequence() const { return sequence; }

    /// Number of routines running for this behaviour (kept by the routine scheduler).
    int runningRoutines = 0;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void FixedUpdate();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// The application goes to the background (true) or comes back (false).
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

private:
    friend class Engine;
    friend class GameObject;
    friend class BehaviourList;
    friend class ContactDispatch;

    enum Hook : std::uint8_t { HookUpdate = 1, HookFixedUpdate = 2, HookLateUpdate = 4 };

    bool enabled = true;
    bool awake = false;
    bool started = false;
    bool live = false;           // OnEnable delivered and not yet OnDisable
    bool queuedForWake = false;  // waiting in a wake batch
    bool queuedForStart = false;
    std::uint8_t unusedHooks = 0;  // hooks found not overridden
    int order = 0;
    std::uint64_t sequence = 0;  // creation order, breaks ties in `order`
    int listSlot[3] = {-1, -1, -1};
};

}  // namespace engine

// Behaviours nearly always reach their object; make that complete here.
#include "engine/core/GameObject.h"
