/*
 * Gets a texture's GL name from its prepared resource, or 0 when Prepare returns null.
 */
#include "engine/render/GlTexture.h"

#include "engine/render/detail/GlTextureResource.h"

namespace engine {

GLuint GlTexture::Of(const Texture& texture) {
    const detail::GlTextureResource* resource = detail::GlTextureResource::Prepare(texture);
    return resource ? resource->Name() : 0;
}

}  // namespace engine
