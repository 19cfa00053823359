#pragma once
#include "engine/core/CachedCast.h"
#include "engine/core/GameObject.h"

namespace engine::detail {

/// Calls `call(handler)` for every live behaviour on `object` implementing Handler;
/// true when there was one. Safe against handlers that add components.
template <class Handler, class Call>
bool Dispatch(GameObject& object, const Call& call) {
    bool delivered = false;
    for (size_t i = 0; i < object.Components().size(); ++i) {
        Component* component = object.Components()[i].get();
        auto* handler = CachedCast<Handler>(component);
        auto* behaviour = CachedCast<Behaviour>(component);
        if (!handler || component->IsDestroyPending() || (behaviour && !behaviour->IsActiveAndEnabled()))
            continue;
        call(*handler);
        delivered = true;
    }
    return delivered;
}

/// True when `object` has a live behaviour implementing Handler.
template <class Handler>
bool Handles(const GameObject& object) {
    for (const auto& component : object.Components()) {
        auto* behaviour = CachedCast<Behaviour>(component.get());
        if (CachedCast<Handler>(component.get()) && !component->IsDestroyPending() &&
            (!behaviour || behaviour->IsActiveAndEnabled())) {
            return true;
        }
    }
    return false;
}

/// The nearest object at or above `from` that handles Handler, or nullptr.
template <class Handler>
GameObject* FindHandler(GameObject* from) {
    for (Transform* t = from ? &from->GetTransform() : nullptr; t; t = t->Parent()) {
        if (Handles<Handler>(t->GetGameObject())) return &t->GetGameObject();
    }
    return nullptr;
}

}  // namespace engine::detail
