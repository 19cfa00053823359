#pragma once
#include <string>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

/// A part attached to a game object. Components are created with
/// GameObject::AddComponent and live until they or their object are destroyed.
class Component : public Object {
public:
    ~Component() override = default;

    /// The object this component is attached to.
    GameObject& GetGameObject() const { return *owner; }
    /// The transform of that object.
    Transform& GetTransform() const;
    /// The object's name.
    const std::string& Name() const;
    /// The object's tag.
    bool CompareTag(const std::string& tag) const;
    /// A component of type T on the same object, or nullptr.
    template <class T>
    T* GetComponent() const;
    /// True once Destroy was called on this component or its object.
    bool IsDestroyPending() const { return destroyPending; }

private:
    friend class GameObject;
    friend class Engine;
    GameObject* owner = nullptr;
    bool destroyPending = false;
};

}  // namespace engine
