#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
class Behaviour;
class Transform;
class Scene;

/// A thing in a scene: a name, a tag, a layer (0-31), an active switch, a transform
/// and a list of components. Created with GameObject::Create; destroyed with Destroy.
class GameObject final : public Object {
public:
    /// A new active object with a plain Transform in the scene being built, or else the active scene.
    static GameObject& Create(std::string name = "GameObject");
    /// The same with a transform of type T (for example a UI rect transform).
    template <class T>
    static GameObject& CreateWith(std::string name);
    /// The first active object with this name in any loaded scene, or nullptr.
    static GameObject* Find(std::string_view name);
    /// The first active object with this tag, or nullptr.
    static GameObject* FindWithTag(std::string_view tag);

    ~GameObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    bool CompareTag(std::string_view value) const { return tag == value; }
    int Layer() const { return layer; }
    /// Sets the layer, 0 to 31.
    void SetLayer(int value);

    /// The object's own switch.
    bool ActiveSelf() const { return activeSelf; }
    /// True when this object and all its parents are active.
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    /// Switches the object on or off; OnEnable / OnDisable reach the behaviours of the whole subtree.
    void SetActive(bool value);

    Transform& GetTransform() const { return *transform; }
    Scene& GetScene() const { return *scene; }
    /// True once Destroy was called on this object or a parent.
    bool IsDestroyPending() const { return destroyPending; }

    /// Adds a component constructed from `args`. It wakes at once when the object is
    /// active, unless a scene or a spawn is being built, in which case it wakes with the batch.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    /// The first component of type T, or nullptr.
    template <class T>
    T* GetComponent() const;
    /// Every component of type T, appended to `out`.
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    /// The first T on this object or a descendant (active ones only, unless asked).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    /// Every T on this object and its descendants, appended to `out`.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    /// The first T on this object or a parent.
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class Engine;
    friend class Transform;

    GameObject(std::string name, Scene& scene);
    static GameObject& Make(std::string name, std::unique_ptr<Transform> transform);
    void AttachComponent(std::unique_ptr<Component> component);
    void AttachBehaviour(Behaviour& behaviour, const std::type_info& type);
    void OnParentChanged();
    void UpdateActiveInHierarchy();
    template <class T>
    static T* FirstOf(const std::vector<std::unique_ptr<Component>>& list);

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool destroyPending = false;
    Scene* scene;
    Transform* transform = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    size_t storageIndex = 0;  // place in the engine's object list
};

}  // namespace engine

#include "engine/core/GameObject.inl"
