#pragma once
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::detail {

/// Visits the active elements under `element` in drawing order (parents before
/// children, earlier siblings first), with the canvas-group state that applies to each.
template <class Visit>
void WalkCanvas(Transform& element, CanvasGroup::State state, Visit& visit) {
    GameObject& object = element.GetGameObject();
    if (!object.ActiveInHierarchy() || object.IsDestroyPending()) return;
    if (const auto* group = object.GetComponent<CanvasGroup>()) state = group->Apply(state);
    if (auto* rect = dynamic_cast<RectTransform*>(&element)) visit(*rect, state);
    for (Transform* child : element.Children()) WalkCanvas(*child, state, visit);
}

}  // namespace engine::detail
