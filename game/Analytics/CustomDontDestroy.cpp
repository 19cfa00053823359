/*
 * On Awake, detaches each listed object that still exists from its parent, then marks it to
 * survive scene loads.
 */
#include "game/Analytics/CustomDontDestroy.h"

#include "engine/core/Engine.h"

namespace Analytics {

void CustomDontDestroy::Awake() {
    for (const engine::Handle<engine::GameObject>& kept : objects) {
        engine::GameObject* object = kept.Get();
        if (!object) continue;
        object->GetTransform().SetParent(nullptr);
        engine::DontDestroyOnLoad(*object);
    }
}

}  // namespace Analytics
