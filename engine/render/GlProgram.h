#pragma once
// Small OpenGL ES 3.0 helpers shared by every module that draws (the renderer, the UI's 2D pass).
#include <GLES3/gl3.h>

#include <string>
#include <string_view>

namespace engine {

/// A linked shader program of the GL context current when it was built; deleted with
/// this object if that context is still current. Sources without a "#version" line
/// get "#version 300 es" and a default float precision (highp in vertex shaders,
/// mediump in fragment shaders) put in front.
class GlProgram {
public:
    /// An empty, invalid program.
    GlProgram() = default;
    /// Compiles and links; on failure logs the compiler's or linker's message under
    /// `name` and stays invalid.
    GlProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
    ~GlProgram();
    GlProgram(GlProgram&& other) noexcept;
    GlProgram& operator=(GlProgram&& other) noexcept;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    /// True when it compiled and linked.
    bool Valid() const { return id != 0; }
    /// The GL name of the program (0 when invalid).
    GLuint Id() const { return id; }
    /// Makes it the program that draws.
    void Use() const { glUseProgram(id); }
    /// Location of a uniform, or -1 when the program has none of that name (setting -1 is a no-op in GL).
    GLint Uniform(const char* uniformName) const { return glGetUniformLocation(id, uniformName); }

private:
    void Release();

    GLuint id = 0;
    void* context = nullptr;
    std::string name;
};

#ifdef NDEBUG
/// Logs pending GL errors with `where` in debug builds; costs nothing in release builds.
inline void GlCheck(const char* /*where*/) {}
#else
/// Logs pending GL errors with `where` in debug builds; costs nothing in release builds.
void GlCheck(const char* where);
#endif

}  // namespace engine
