#pragma once

namespace engine {

/// How a material reacts to light.
enum class Shading {
    Flat,    // one normal per triangle: the faceted low-poly look
    Smooth,  // normals blended across triangles
    Unlit,   // its own colour, no light, no shadows (screens, effects)
};

}  // namespace engine
