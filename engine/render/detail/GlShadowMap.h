#pragma once
#include <GLES3/gl3.h>

namespace engine::detail {

/// The depth picture the light draws into and the lit shaders compare against.
class GlShadowMap {
public:
    GlShadowMap();
    ~GlShadowMap();
    GlShadowMap(const GlShadowMap&) = delete;
    GlShadowMap& operator=(const GlShadowMap&) = delete;

    /// Binds it as the target at `size` pixels per side (remade when the size changes)
    /// with `soft` filtering, and clears it.
    void BeginDrawing(int size, bool soft);
    GLuint Texture() const { return texture; }
    int Size() const { return size; }

private:
    void* context;
    GLuint texture = 0;
    GLuint framebuffer = 0;
    int size = 0;
    bool soft = false;
};

}  // namespace engine::detail
