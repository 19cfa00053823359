#pragma once
#include <algorithm>
#include <array>

#include "engine/core/CachedCast.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine::detail {

/// What applies to an element from the elements above it.
struct WalkState {
    CanvasGroup::State group;
    /// The screen rectangle it is clipped to, when `clipped`.
    Rect clip;
    bool clipped = false;

    /// True when screen pixel `screen` is not cut away.
    bool Shows(Vector2 screen) const { return !clipped || clip.Contains(screen); }
};

/// The screen box around `rect`'s corners, cut to the clip already in force.
inline void ClipTo(const Canvas& canvas, const RectTransform& rect, WalkState& state) {
    std::array<Vector3, 4> corners;
    rect.GetWorldCorners(corners);
    Vector2 low(1e30f), high(-1e30f);
    for (const Vector3& corner : corners) {
        const Vector2 screen = canvas.WorldToScreenPoint(corner);
        low = glm::min(low, screen);
        high = glm::max(high, screen);
    }
    if (state.clipped) {
        low = glm::max(low, state.clip.Min());
        high = glm::min(high, state.clip.Max());
    }
    high = glm::max(high, low);
    state.clip = {low.x, low.y, high.x - low.x, high.y - low.y};
    state.clipped = true;
}

/// Visits the active elements under `element` in drawing order (parents before
/// children, earlier siblings first), with the groups and clipping that apply to each.
template <class Visit>
void WalkCanvas(const Canvas& canvas, Transform& element, WalkState state, Visit& visit) {
    GameObject& object = element.GetGameObject();
    if (!object.ActiveInHierarchy() || object.IsDestroyPending()) return;
    if (const auto* group = object.GetComponent<CanvasGroup>()) state.group = group->Apply(state.group);
    auto* rect = CachedCast<RectTransform>(&element);
    if (rect) visit(*rect, state);
    if (const auto* mask = object.GetComponent<RectMask2D>(); rect && mask && mask->Enabled()) {
        ClipTo(canvas, *rect, state);
    }
    for (Transform* child : element.Children()) WalkCanvas(canvas, *child, state, visit);
}

/// Visits every element of `canvas`.
template <class Visit>
void WalkCanvas(const Canvas& canvas, Visit& visit) {
    WalkCanvas(canvas, canvas.GetRectTransform(), WalkState{}, visit);
}

}  // namespace engine::detail
