#pragma once
#include <GLES3/gl3.h>

#include "engine/render/Texture.h"

namespace engine {

/// The GL side of textures, for modules that draw with their own shaders (the UI).
namespace GlTexture {

/// The GL texture of `texture` in the current context: a Texture2D is uploaded on
/// first use and again after its pixels or filter mode change; a RenderTexture gives
/// the colour picture its camera draws. 0 when no GL context is current.
GLuint Of(const Texture& texture);

}  // namespace GlTexture

}  // namespace engine
