#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Template::Managers {

class GameManager;

/// Base of most game components. StartObject is called by the scene's Initer in its
/// configured order; UpdateObject runs every frame once subscribed to the game manager's
/// per-frame event (SubscribeUpdateObject, as a rule when the component wakes), and
/// FixedUpdateObject every physics step once subscribed to its per-step event.
class InitObject : public engine::Behaviour {
public:
    /// The component's start, called by the Initer.
    virtual void StartObject() {}
    /// Per-frame work, called through GameManager::OnUpdate.
    virtual void UpdateObject() {}
    /// Per-physics-step work.
    virtual void FixedUpdateObject() {}

protected:
    /// Hangs UpdateObject on the current game manager's per-frame event; the subscription ends
    /// with this component.
    void SubscribeUpdateObject();
    /// Hangs FixedUpdateObject on the current game manager's per-physics-step event, in the same way.
    void SubscribeFixedUpdateObject();
    /// Takes UpdateObject off the per-frame event (nothing happens when it is not on it).
    void UnsubscribeUpdateObject();

private:
    void RunUpdateObject() { UpdateObject(); }
    void RunFixedUpdateObject() { FixedUpdateObject(); }

    engine::Handle<GameManager> updatedBy;
};

}  // namespace Template::Managers
