#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

/// A level-design tool: finds the parts of a structure that can be seen from outside, so that
/// the ones hidden inside (which no blast shows and no arrow reaches) can be left out.
class ModelPartsRaycast : public engine::Behaviour {
public:
    /// Physics layer of the parts the rays look for.
    static constexpr int PartsLayer = 22;
    /// Rays per side and row of the grid.
    static constexpr int GridRays = 100;
    /// Distance between neighbouring rays, in metres.
    static constexpr float GridSpacing = 0.2f;
    /// Length of every ray, the side of the searched square.
    static constexpr float RayLength = 20.0f;

    /// Casts a grid of parallel rays from each of the four sides of a 20 x 20 m square around
    /// this object (from its height up to 20 m above it) against the parts layer, collects the
    /// parts hit into `raycastedParts` and switches them off: what stays on is hidden inside.
    void Search();
    /// Switches every child of `partsParent` on if it was off and off if it was on.
    void InverseActive();

    /// The parts the last search found.
    std::vector<engine::Handle<engine::GameObject>> raycastedParts;
    /// The node holding the parts.
    engine::Handle<engine::Transform> partsParent;

private:
    void CastRow(engine::Vector3 start, engine::Vector3 across, engine::Vector3 direction);
};
