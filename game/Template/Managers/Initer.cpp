/*
 * Runs both start lists back to back, passing over entries whose object is unset or already
 * destroyed.
 */
#include "game/Template/Managers/Initer.h"

namespace Template::Managers {

void Initer::Start() {
    for (const auto* list : {&startables, &startablescustom}) {
        for (const engine::Handle<InitObject>& entry : *list) {
            if (InitObject* object = entry.Get()) object->StartObject();
        }
    }
}

}  // namespace Template::Managers
