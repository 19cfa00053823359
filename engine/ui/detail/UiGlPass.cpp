#include "engine/ui/detail/UiGlPass.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <spdlog/spdlog.h>

#include <cmath>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/GlProgram.h"
#include "engine/render/GlTexture.h"
#include "engine/render/Screen.h"
#include "engine/ui/PixelBuffer.h"
#include "engine/ui/detail/UiDrawList.h"

namespace engine::detail {

namespace {
const char* const VertexSource = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

const char* const FragmentSource = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 outColor;
void main() {
    outColor = texture(uTexture, vUv) * vColor;
}
)";

/// Restores a GL switch to what it was when the UI pass began.
class EnableScope {
public:
    // The old state is read in the initialiser list, before the body changes the switch.
    EnableScope(GLenum capability, bool wanted) : capability(capability), was(glIsEnabled(capability)) {
        wanted ? glEnable(capability) : glDisable(capability);
    }
    ~EnableScope() { was ? glEnable(capability) : glDisable(capability); }
    // A copy would restore the switch a second time, at the end of its own scope.
    EnableScope(const EnableScope&) = delete;
    EnableScope& operator=(const EnableScope&) = delete;

private:
    GLenum capability;
    bool was;
};
}  // namespace

UiGlPass::~UiGlPass() {
    // GL names mean something only in their own context, so they are deleted only while it is
    // current; otherwise the delete calls could hit another context's objects.
    if (context && SDL_GL_GetCurrentContext() == context) Release();
}

bool UiGlPass::ContextCurrent() {
    return SDL_GL_GetCurrentContext() != nullptr;
}

void UiGlPass::Release() {
    for (auto& [buffer, uploaded] : textures) glDeleteTextures(1, &uploaded.id);
    textures.clear();
    program = GlProgram();
    if (vertexArray) glDeleteVertexArrays(1, &vertexArray);
    if (vertexBuffer) glDeleteBuffers(1, &vertexBuffer);
    if (indexBuffer) glDeleteBuffers(1, &indexBuffer);
    // Zero marks the names as gone, so a second Release deletes nothing.
    vertexArray = vertexBuffer = indexBuffer = 0;
}

bool UiGlPass::EnsureObjects() {
    void* current = SDL_GL_GetCurrentContext();
    if (current != context) {
        // A new context: the old names mean nothing in it.
        textures.clear();
        program = GlProgram();
        vertexArray = vertexBuffer = indexBuffer = 0;
        context = current;
    }
    // A valid program stands for the other objects too, because they are made right after it. A
    // failed build leaves it invalid and is tried again at the next Draw.
    if (program.Valid()) return true;
    program = GlProgram("ui", VertexSource, FragmentSource);
    if (!program.Valid()) return false;
    viewProjectionLocation = program.Uniform("uViewProjection");
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    // The vertex array records the attribute layout and the index buffer binding, so it must be
    // bound before both are set up.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(UiDrawVertex));
    glEnableVertexAttribArray(0);
    // The last argument is a byte offset into the buffer bound to GL_ARRAY_BUFFER at the time of
    // this call, not a memory address.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(UiDrawVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(UiDrawVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(UiDrawVertex, color)));
    // Unbound so that later index buffer bindings elsewhere do not change this vertex array.
    glBindVertexArray(0);
    return true;
}

unsigned UiGlPass::TextureFor(const PixelBuffer& buffer) {
    // A buffer seen for the first time gets a new entry with id 0, which is how it is told from
    // one whose pixels have merely changed.
    UploadedTexture& uploaded = textures[&buffer];
    if (uploaded.id && uploaded.version == buffer.Version()) return uploaded.id;
    if (!uploaded.id) glGenTextures(1, &uploaded.id);
    glBindTexture(GL_TEXTURE_2D, uploaded.id);
    // A row of four-byte pixels is a multiple of 4 bytes at any width, so this alignment expects
    // no padding.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, buffer.Width(), buffer.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 buffer.Pixels().data());
    // The smaller levels are rebuilt after each upload, since the minifying filter reads them and
    // would otherwise show old pixels.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    uploaded.version = buffer.Version();
    return uploaded.id;
}

// A pixel buffer takes precedence over a texture. Zero means there is nothing to sample, and Draw
// skips the command.
unsigned UiGlPass::DrawnTexture(const UiTextureRef& texture) {
    if (texture.buffer) return TextureFor(*texture.buffer);
    return texture.texture ? GlTexture::Of(*texture.texture) : 0;
}

void UiGlPass::Draw(const UiDrawList& list, Vector2 viewport) {
    if (list.Commands().empty() || !EnsureObjects()) return;
    const EnableScope depth(GL_DEPTH_TEST, false);
    const EnableScope cull(GL_CULL_FACE, false);
    const EnableScope blend(GL_BLEND, true);
    const EnableScope scissor(GL_SCISSOR_TEST, false);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The UI lies over the game's picture, between the letterbox bars of a wide window.
    const Vector2 origin = Screen::Origin();
    glViewport(static_cast<GLint>(origin.x), static_cast<GLint>(origin.y), static_cast<GLsizei>(viewport.x),
               static_cast<GLsizei>(viewport.y));
    program.Use();
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Vertices().size() * sizeof(UiDrawVertex)),
                 list.Vertices().data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(list.Indices().size() * sizeof(std::uint32_t)),
                 list.Indices().data(), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    int boundView = -1;
    for (const UiDrawCommand& command : list.Commands()) {
        const unsigned texture = DrawnTexture(command.texture);
        if (!texture) continue;
        if (command.view != boundView) {
            glUniformMatrix4fv(viewProjectionLocation, 1, GL_FALSE,
                               glm::value_ptr(list.Views()[static_cast<size_t>(command.view)]));
            boundView = command.view;
        }
        if (command.clipped) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(static_cast<GLint>(std::floor(command.clip.x + origin.x)),
                      static_cast<GLint>(std::floor(command.clip.y + origin.y)),
                      static_cast<GLsizei>(std::ceil(command.clip.width)),
                      static_cast<GLsizei>(std::ceil(command.clip.height)));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glBindTexture(GL_TEXTURE_2D, texture);
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
            reinterpret_cast<void*>(static_cast<std::uintptr_t>(command.firstIndex) * sizeof(std::uint32_t)));
    }
    glBindVertexArray(0);
    glUseProgram(0);
    GlCheck("UI pass");
}

}  // namespace engine::detail
