#pragma once
#include "engine/core/Math.h"

namespace engine::detail {

/// The light's view-projection for a shadow map of `mapSize` pixels that covers what
/// the camera sees from its near plane out to `distance`. The covered sphere keeps its
/// size as the camera turns and moves in whole texels, so shadow edges do not crawl.
/// `reachBack` extends the box towards the light so that casters behind the view
/// still throw their shadows into it.
Matrix4 FitShadow(const Matrix4& cameraToWorld, float fieldOfView, float aspect, float nearPlane,
                  float distance, const Vector3& lightDirection, int mapSize, float reachBack);

}  // namespace engine::detail
