#pragma once
#include "engine/core/Behaviour.h"

/// A level-design tool: resizes every box collider of a structure at once, to fit the
/// colliders to a model drawn at another scale.
class SetColliderScale : public engine::Behaviour {
public:
    /// Multiplies the size of every box collider on this object and below it by `scale`.
    void SetScale();

    /// The factor SetScale applies.
    float scale = 1.0f;
};
