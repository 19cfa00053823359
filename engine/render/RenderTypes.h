#pragma once

// Small value types of the render module: camera, light, material, texture and particle settings.

namespace engine {

/// What a camera clears before it draws.
enum class CameraClearFlags {
    SolidColor,  // colour and depth: the first camera of a frame
    DepthOnly,   // depth only: a camera drawn over another
    Nothing,     // neither
};

/// Which shadows a light casts.
enum class LightShadows {
    None,
    Hard,  // one sample of the shadow map
    Soft,  // filtered edges
};

/// How a material reacts to light.
enum class Shading {
    Flat,    // one normal per triangle: the faceted low-poly look
    Smooth,  // normals blended across triangles
    Unlit,   // its own colour, no light, no shadows (screens, effects)
};

/// How a texture is sampled between its pixels.
enum class FilterMode {
    Point,     // nearest pixel: crisp pixel art
    Bilinear,  // blended neighbours
};

/// Whether live particles move with their system's object.
enum class ParticleSimulationSpace {
    Local,  // they follow the object
    World,  // they stay where they were emitted
};

/// What happens to the object once a system has stopped and its last particle died.
enum class ParticleStopAction {
    None,
    Disable,  // deactivate the object (pooled effects)
    Destroy,  // destroy the object
};

}  // namespace engine
