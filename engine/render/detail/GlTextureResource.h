#pragma once
#include <GLES3/gl3.h>

#include <cstdint>

#include "engine/render/GpuResource.h"
#include "engine/render/Texture.h"

namespace engine::detail {

/// A texture's GL objects in one context: the texture and, for a render texture, the
/// framebuffer and depth buffer a camera draws into.
class GlTextureResource final : public GpuResource {
public:
    /// The resource of `texture` for the current context, made or refreshed as needed;
    /// nullptr when no context is current.
    static GlTextureResource* Prepare(const Texture& texture);

    explicit GlTextureResource(void* context);
    ~GlTextureResource() override;

    GLuint Name() const { return texture; }
    /// The framebuffer of a render texture (0 for a picture).
    GLuint Framebuffer() const { return framebuffer; }

private:
    void Upload(const Texture& source);
    void ApplySampling(const Texture& source);

    GLuint texture = 0;
    GLuint framebuffer = 0;
    GLuint depth = 0;
    std::uint32_t version = 0;
    FilterMode filter = FilterMode::Bilinear;
    bool repeat = false;
};

}  // namespace engine::detail
