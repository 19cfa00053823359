#include "engine/render/detail/GlShadowMap.h"

#include <SDL2/SDL_video.h>
#include <spdlog/spdlog.h>

#include "engine/render/GlProgram.h"

namespace engine::detail {

GlShadowMap::GlShadowMap() : context(SDL_GL_GetCurrentContext()) {
    glGenTextures(1, &texture);
    glGenFramebuffers(1, &framebuffer);
}

GlShadowMap::~GlShadowMap() {
    // Objects of a context that is gone died with it.
    if (SDL_GL_GetCurrentContext() != context) return;
    glDeleteTextures(1, &texture);
    glDeleteFramebuffers(1, &framebuffer);
}

void GlShadowMap::BeginDrawing(int newSize, bool newSoft) {
    glBindTexture(GL_TEXTURE_2D, texture);
    if (newSize != size) {
        size = newSize;
        // 16 bits resolve millimetres over the map's depth range and halve what is cleared,
        // written and read each frame.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_SHORT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            spdlog::error(
                "shadow map of {} pixels: the GL driver refuses it; pick a quality level with a smaller map",
                size);
        }
        soft = !newSoft;  // force the filter below
    }
    if (newSoft != soft) {
        soft = newSoft;
        // Linear filtering of a compared depth map blends the four nearest results.
        const GLint filter = soft ? GL_LINEAR : GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size, size);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    GlCheck("shadow map");
}

}  // namespace engine::detail
