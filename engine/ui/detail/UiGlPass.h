#pragma once
#include <cstdint>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/render/GlProgram.h"
#include "engine/ui/UiTextureRef.h"

namespace engine {
class PixelBuffer;
}

namespace engine::detail {

class UiDrawList;

/// Draws a UI draw list with OpenGL ES 3.0: one shader, blended, no depth test. GL
/// objects are made on first use, in the context current then.
class UiGlPass {
public:
    UiGlPass() = default;
    ~UiGlPass();
    UiGlPass(const UiGlPass&) = delete;
    UiGlPass& operator=(const UiGlPass&) = delete;

    /// True when a GL context is current on this thread.
    static bool ContextCurrent();
    /// Draws `list` over the current frame buffer of `viewport` pixels.
    void Draw(const UiDrawList& list, Vector2 viewport);

private:
    struct UploadedTexture {
        unsigned id = 0;
        std::uint32_t version = 0;
    };

    bool EnsureObjects();
    unsigned TextureFor(const PixelBuffer& buffer);
    unsigned DrawnTexture(const UiTextureRef& texture);
    void Release();

    void* context = nullptr;  // the context the objects belong to
    GlProgram program;
    int viewProjectionLocation = -1;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    std::unordered_map<const PixelBuffer*, UploadedTexture> textures;
};

}  // namespace engine::detail
