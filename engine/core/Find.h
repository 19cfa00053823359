#pragma once
// Looking up components across all loaded scenes.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

/// The first component of type T on any object (active ones only, unless asked).
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (const auto& object : Engine::Current().Objects()) {
        if (object->IsDestroyPending() || (!includeInactive && !object->ActiveInHierarchy())) continue;
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

/// Every component of type T on any object, appended to `out`.
template <class T>
void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) {
    for (const auto& object : Engine::Current().Objects()) {
        if (object->IsDestroyPending() || (!includeInactive && !object->ActiveInHierarchy())) continue;
        object->GetComponents(out);
    }
}

}  // namespace engine
