#pragma once

namespace engine::detail::shaders {

/// Lit (flat or smooth) and unlit meshes, instanced, with shadows and fog.
extern const char* const MeshVertex;
extern const char* const MeshFragment;
/// Depth only, for the shadow map.
extern const char* const DepthVertex;
extern const char* const DepthFragment;
/// Camera-facing effects (particles, trails, lines): coloured, textured, blended, fogged.
extern const char* const EffectVertex;
extern const char* const EffectFragment;

}  // namespace engine::detail::shaders
