/*
 * Folds the CanvasGroups on an object and its ancestors into one alpha and two switches.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

CanvasGroup::State CanvasGroup::Apply(const State& above) const {
    const State base = ignoreParentGroups ? State{} : above;
    return {base.alpha * std::clamp(alpha, 0.0f, 1.0f), base.interactable && interactable,
            base.blocksRaycasts && blocksRaycasts};
}

CanvasGroup::State CanvasGroup::Combined(const Transform& transform) {
    // Collected bottom-up, so the nearest group that ignores its parents ends the walk.
    const Transform* chain[64];
    int depth = 0;
    // The limit counts groups, not ancestors, and keeps the array in bounds; groups beyond the 64
    // nearest are left out.
    for (const Transform* t = &transform; t && depth < 64; t = t->Parent()) {
        const CanvasGroup* group = t->GetGameObject().GetComponent<CanvasGroup>();
        if (!group) continue;
        chain[depth++] = t;
        if (group->ignoreParentGroups) break;
    }
    State state;
    // Applied from the outermost inwards: alphas of 0.5 and 0.8 give 0.4.
    for (int i = depth - 1; i >= 0; --i)
        state = chain[i]->GetGameObject().GetComponent<CanvasGroup>()->Apply(state);
    return state;
}

}  // namespace engine
