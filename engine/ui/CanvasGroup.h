#pragma once
#include "engine/core/Component.h"

namespace engine {

class Transform;

/// Settings for an element and everything under it: a shared alpha, whether its
/// controls take input, and whether it catches pointer rays at all. Nested groups
/// multiply their alphas and combine their switches, unless `ignoreParentGroups`.
class CanvasGroup : public Component {
public:
    /// What the groups above an element add up to.
    struct State {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };

    /// Multiplies the alpha of every graphic below (0..1).
    float alpha = 1.0f;
    /// When false, buttons below are not interactable.
    bool interactable = true;
    /// When false, nothing below is hit by the UI ray cast.
    bool blocksRaycasts = true;
    /// Starts a fresh combination here instead of joining the groups above.
    bool ignoreParentGroups = false;

    /// `above` joined with this group.
    State Apply(const State& above) const;
    /// The combined state of the groups on `transform`'s object and its parents.
    static State Combined(const Transform& transform);
};

}  // namespace engine
