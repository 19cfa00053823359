#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"

namespace engine {

// The base versions only record that the hook is not overridden, so the engine
// can stop calling it.
void Behaviour::Update() { unusedHooks |= HookUpdate; }
void Behaviour::FixedUpdate() { unusedHooks |= HookFixedUpdate; }
void Behaviour::LateUpdate() { unusedHooks |= HookLateUpdate; }

void Behaviour::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    Engine::Current().RefreshLive(*this);
}

}  // namespace engine
