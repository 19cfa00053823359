#include "engine/core/GameObject.h"

#include "engine/core/CachedCast.h"
#include "engine/core/Engine.h"
#include "engine/core/ExecutionOrder.h"
#include "engine/core/Misuse.h"

namespace engine {

GameObject::GameObject(std::string name, Scene& scene) : name(std::move(name)), scene(&scene) {}

GameObject::~GameObject() {
    // The transform goes last: other components may still read it while they go.
    while (!components.empty()) components.pop_back();
}

GameObject& GameObject::Create(std::string name) {
    return Make(std::move(name), std::make_unique<Transform>());
}

GameObject& GameObject::Make(std::string name, std::unique_ptr<Transform> placement) {
    Engine& engine = Engine::Current();
    auto made = std::unique_ptr<GameObject>(new GameObject(std::move(name), engine.BuildTarget()));
    made->transform = placement.get();
    // The transform must be the first component, because the destructor removes them from the
    // back.
    made->AttachComponent(std::move(placement));
    return engine.AddObject(std::move(made));
}

GameObject* GameObject::Find(std::string_view wanted) {
    for (const auto& object : Engine::Current().Objects()) {
        if (object->activeInHierarchy && !object->destroyPending && object->name == wanted)
            return object.get();
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view wanted) {
    for (const auto& object : Engine::Current().Objects()) {
        if (object->activeInHierarchy && !object->destroyPending && object->tag == wanted)
            return object.get();
    }
    return nullptr;
}

void GameObject::SetLayer(int value) {
    if (value < 0 || value > 31) {
        ReportMisuse({"GameObject", name}, "use a layer from 0 to 31",
                     "SetLayer: layer {} is outside 0..31, keeping {}", value, layer);
        return;
    }
    layer = value;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    component->owner = this;
    components.push_back(std::move(component));
}

void GameObject::AttachBehaviour(Behaviour& behaviour, const std::type_info& type) {
    // Copied before registering, which may wake the behaviour at once. A later ExecutionOrder::Set
    // does not reach it.
    behaviour.order = ExecutionOrder::Of(type);
    Engine::Current().RegisterBehaviour(behaviour);
}

void GameObject::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    UpdateActiveInHierarchy();
}

void GameObject::OnParentChanged() {
    // A child always belongs to the scene of its root.
    if (Transform* parent = transform->Parent()) {
        Scene& parentScene = parent->GetGameObject().GetScene();
        if (&parentScene != scene) Engine::Current().MoveToScene(*this, parentScene);
    }
    UpdateActiveInHierarchy();
}

void GameObject::UpdateActiveInHierarchy() {
    const Transform* parent = transform->Parent();
    const bool now = activeSelf && (!parent || parent->GetGameObject().activeInHierarchy);
    if (now == activeInHierarchy) return;
    activeInHierarchy = now;
    Engine& engine = Engine::Current();
    // Indexes, not iterators: hooks may add components or children.
    for (size_t i = 0; i < components.size(); ++i) {
        auto* b = CachedCast<Behaviour>(components[i].get());
        if (!b) continue;
        if (!now) {
            engine.StopBehaviour(*b);
        } else if (!b->awake && !b->queuedForWake) {
            engine.WakeNow(*b);
        } else {
            engine.RefreshLive(*b);
        }
    }
    const auto& children = transform->Children();
    for (size_t i = 0; i < children.size(); ++i) children[i]->GetGameObject().UpdateActiveInHierarchy();
}

}  // namespace engine
