#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

/// A group of constraints on a figure: its weight scales every constraint below it, so
/// one value blends the whole procedural aim in over the clips and back out.
class Rig : public Behaviour {
public:
    /// 0 leaves the animated pose alone, 1 applies the constraints fully.
    float weight = 1.0f;
};

}  // namespace engine
