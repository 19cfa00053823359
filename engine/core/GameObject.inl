#pragma once
// Template members of GameObject.
#include "engine/core/Behaviour.h"
#include "engine/core/CachedCast.h"
#include "engine/core/Transform.h"

namespace engine {

template <class T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}

template <class T>
GameObject& GameObject::CreateWith(std::string name) {
    static_assert(std::is_base_of_v<Transform, T>, "a game object's first component is its transform");
    return Make(std::move(name), std::make_unique<T>());
}

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes component types");
    static_assert(!std::is_base_of_v<Transform, T>, "a game object has exactly one transform");
    auto made = std::make_unique<T>(std::forward<Args>(args)...);
    T& result = *made;
    AttachComponent(std::move(made));
    if constexpr (std::is_base_of_v<Behaviour, T>) AttachBehaviour(result, typeid(T));
    return result;
}

template <class T>
T* GameObject::FirstOf(const std::vector<std::unique_ptr<Component>>& list) {
    for (const auto& c : list) {
        if (c->IsDestroyPending()) continue;
        if (auto* typed = CachedCast<T>(c.get())) return typed;
    }
    return nullptr;
}

template <class T>
T* GameObject::GetComponent() const {
    return FirstOf<T>(components);
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
    for (const auto& c : components) {
        if (c->IsDestroyPending()) continue;
        if (auto* typed = CachedCast<T>(c.get())) out.push_back(typed);
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (Transform* child : transform->Children()) {
        if (T* found = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy) return;
    GetComponents(out);
    for (Transform* child : transform->Children()) {
        child->GetGameObject().GetComponentsInChildren(out, includeInactive);
    }
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (Transform* t = transform; t; t = t->Parent()) {
        if (T* found = t->GetGameObject().GetComponent<T>()) return found;
    }
    return nullptr;
}

}  // namespace engine
