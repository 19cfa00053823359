#pragma once
#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace Scenes {

/// The envelope of a balloon: a pear-shaped sphere in vertical stripes of two colours,
/// with one blend shape, "Deflated", in which it sags and crumples.
namespace BalloonEnvelope {

/// Name of the deflated shape (blend shape 0).
inline constexpr const char* DeflatedName = "Deflated";

/// An envelope `radius` wide (a little taller), striped `stripe` and `between`.
engine::Mesh Build(float radius, engine::Color stripe, engine::Color between);

}  // namespace BalloonEnvelope

}  // namespace Scenes
