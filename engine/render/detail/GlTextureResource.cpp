/*
 * Keeps the GL side of a texture in step with its source while doing as little work as the change
 * needs. Prepare makes the resource for the current context if needed, then runs a full Upload
 * when the version differs, or ApplySampling alone when just the filter or repeat setting changed.
 * Upload sends pixels for a Texture2D and builds colour, depth and framebuffer for other textures.
 */
#include "engine/render/detail/GlTextureResource.h"

#include <SDL2/SDL_video.h>
#include <spdlog/spdlog.h>

#include <memory>

#include "engine/render/GlProgram.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace engine::detail {

GlTextureResource* GlTextureResource::Prepare(const Texture& source) {
    void* context = SDL_GL_GetCurrentContext();
    if (!context) return nullptr;
    auto* resource = static_cast<GlTextureResource*>(source.gpu.Get());
    if (!resource || resource->Owner() != context) {
        auto made = std::make_unique<GlTextureResource>(context);
        resource = made.get();
        source.gpu.Set(std::move(made));
    }
    if (resource->version != source.Version()) {
        resource->Upload(source);
    } else if (resource->filter != source.filterMode || resource->repeat != source.repeat) {
        // glTexParameteri acts on the bound texture, so it must be bound before ApplySampling.
        glBindTexture(GL_TEXTURE_2D, resource->texture);
        resource->ApplySampling(source);
    }
    return resource;
}

GlTextureResource::GlTextureResource(void* context) : GpuResource(context) {
    glGenTextures(1, &texture);
}

GlTextureResource::~GlTextureResource() {
    // Objects of a context that is gone died with it.
    if (SDL_GL_GetCurrentContext() != Owner()) return;
    glDeleteTextures(1, &texture);
    if (framebuffer != 0) glDeleteFramebuffers(1, &framebuffer);
    if (depth != 0) glDeleteRenderbuffers(1, &depth);
}

void GlTextureResource::Upload(const Texture& source) {
    version = source.Version();
    glBindTexture(GL_TEXTURE_2D, texture);
    if (const auto* picture = dynamic_cast<const Texture2D*>(&source)) {
        // Rows follow each other without padding; the setting is context-wide and stays in force
        // for later uploads.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture->Width(), picture->Height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, picture->Pixels().data());
    } else if (framebuffer == 0) {
        // A render texture's size never changes, so its targets are made once.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, source.Width(), source.Height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, source.Width(), source.Height());
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
        // A refusal is only logged: the framebuffer name stays set, so later uploads do not try
        // again.
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            spdlog::error("render texture {} x {}: the GL driver refuses it as a target; try a smaller size",
                          source.Width(), source.Height());
        }
        // The target bound before is not restored, so a render texture must be prepared before its
        // caller binds a framebuffer to draw into.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    // GL's default minifying filter reads mipmaps, and only level 0 is filled here, so without
    // this the texture would be incomplete and sample as black.
    ApplySampling(source);
    GlCheck("texture upload");
}

void GlTextureResource::ApplySampling(const Texture& source) {
    filter = source.filterMode;
    repeat = source.repeat;
    // Filter modes other than Point sample linearly.
    const GLint sampling = filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, sampling);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace engine::detail
