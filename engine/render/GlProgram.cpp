/*
 * Builds a GL program from two shader sources and ties its lifetime to a C++ object. The
 * constructor compiles both stages, links them and leaves id at 0 if any step fails. The
 * remembered context decides later whether Release may delete the program.
 */
#include "engine/render/GlProgram.h"

#include <SDL2/SDL_video.h>
#include <spdlog/spdlog.h>

#include <utility>
#include <vector>

namespace engine {

namespace {

std::string WithPrelude(std::string_view source, GLenum stage) {
    // A version directive has to come before other code in GLSL ES, so the prelude goes in front,
    // and a source that brings its own is passed on unchanged.
    if (source.find("#version") != std::string_view::npos) return std::string(source);
    const char* prelude = stage == GL_VERTEX_SHADER ? "#version 300 es\nprecision highp float;\n"
                                                    : "#version 300 es\nprecision mediump float;\n";
    return prelude + std::string(source);
}

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL counts the terminator in the length and reports 0 when there is no log; at least one
    // zeroed byte keeps the result a valid empty string.
    std::vector<char> log(static_cast<size_t>(std::max(length, 1)), '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, log.data());
    else
        glGetShaderInfoLog(object, length, nullptr, log.data());
    return log.data();
}

GLuint Compile(std::string_view name, std::string_view source, GLenum stage) {
    const std::string text = WithPrelude(source, stage);
    // The pointer borrows from `text`, which must live until glShaderSource has copied it.
    const char* pointer = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &pointer, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    spdlog::error("shader program '{}': the {} shader does not compile:\n{}", name,
                  stage == GL_VERTEX_SHADER ? "vertex" : "fragment", InfoLog(shader, false));
    glDeleteShader(shader);
    // GL never names a shader 0, so the constructor can use it to mean failure.
    return 0;
}

}  // namespace

GlProgram::GlProgram(std::string_view programName, std::string_view vertexSource,
                     std::string_view fragmentSource)
    : context(SDL_GL_GetCurrentContext()), name(programName) {
    if (!context) {
        spdlog::error("shader program '{}': no GL context is current; build programs after the window opens",
                      name);
        return;
    }
    // Both stages are compiled before either result is checked, so one run logs the errors of
    // both.
    const GLuint vertex = Compile(name, vertexSource, GL_VERTEX_SHADER);
    const GLuint fragment = Compile(name, fragmentSource, GL_FRAGMENT_SHADER);
    if (vertex != 0 && fragment != 0) {
        id = glCreateProgram();
        glAttachShader(id, vertex);
        glAttachShader(id, fragment);
        glLinkProgram(id);
        GLint ok = GL_FALSE;
        glGetProgramiv(id, GL_LINK_STATUS, &ok);
        if (ok != GL_TRUE) {
            spdlog::error("shader program '{}' does not link:\n{}", name, InfoLog(id, true));
            glDeleteProgram(id);
            id = 0;
        }
    }
    // Shaders stay alive through the program they are attached to.
    if (vertex != 0) glDeleteShader(vertex);
    if (fragment != 0) glDeleteShader(fragment);
    GlCheck(name.c_str());
}

GlProgram::~GlProgram() {
    Release();
}

// Zeroing the source's id leaves its destructor nothing to delete, so one object owns the program
// at a time.
GlProgram::GlProgram(GlProgram&& other) noexcept
    : id(std::exchange(other.id, 0)), context(other.context), name(std::move(other.name)) {}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
    if (this != &other) {
        // Must run before the members are overwritten, because it compares the old program's
        // context with the current one.
        Release();
        id = std::exchange(other.id, 0);
        context = other.context;
        name = std::move(other.name);
    }
    return *this;
}

void GlProgram::Release() {
    // A program of a context that is gone died with it.
    if (id != 0 && SDL_GL_GetCurrentContext() == context) glDeleteProgram(id);
    id = 0;
}

#ifndef NDEBUG
void GlCheck(const char* where) {
    // GL can hold several error flags and returns one per call, hence the loop until none remain.
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
        spdlog::error("GL error 0x{:04X} after {}", error, where);
    }
}
#endif

}  // namespace engine
