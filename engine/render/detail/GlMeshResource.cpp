#include "engine/render/detail/GlMeshResource.h"

#include <SDL2/SDL_video.h>

#include <cstddef>
#include <memory>

#include "engine/render/GlProgram.h"
#include "engine/render/detail/InstanceData.h"

namespace engine::detail {

namespace {
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

// The pointer call records whichever buffer is bound to GL_ARRAY_BUFFER, so the vertex array and
// the vertex buffer must both be bound first.
void VertexAttribute(GLuint location, GLint components, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offset));
}
}  // namespace

GlMeshResource* GlMeshResource::Prepare(const Mesh& mesh) {
    void* context = SDL_GL_GetCurrentContext();
    if (!context) return nullptr;
    auto* resource = static_cast<GlMeshResource*>(mesh.gpu.Get());
    // Vertex arrays are not shared between contexts, so a resource made in another one is
    // replaced.
    if (!resource || resource->Owner() != context) {
        auto made = std::make_unique<GlMeshResource>(context);
        resource = made.get();
        mesh.gpu.Set(std::move(made));
    }
    // A new resource holds version 0, so its first upload relies on the mesh reporting another
    // number.
    if (resource->version != mesh.Version()) resource->Upload(mesh);
    return resource;
}

GlMeshResource::GlMeshResource(void* context) : GpuResource(context) {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    VertexAttribute(PositionAttribute, 3, offsetof(Vertex, position));
    VertexAttribute(NormalAttribute, 3, offsetof(Vertex, normal));
    VertexAttribute(ColorAttribute, 4, offsetof(Vertex, color));
    VertexAttribute(UvAttribute, 2, offsetof(Vertex, uv));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(ModelAttribute + column);
        glVertexAttribDivisor(ModelAttribute + column, 1);
    }
    for (GLuint location : {InstanceColorAttribute, InstanceDesaturationAttribute}) {
        glEnableVertexAttribArray(location);
        glVertexAttribDivisor(location, 1);
    }
    glBindVertexArray(0);
    GlCheck("mesh vertex array");
}

GlMeshResource::~GlMeshResource() {
    // Objects of a context that is gone died with it.
    if (SDL_GL_GetCurrentContext() != Owner()) return;
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

void GlMeshResource::Upload(const Mesh& mesh) {
    version = mesh.Version();
    glBindVertexArray(vertexArray);
    const auto& vertices = mesh.Vertices();
    const auto& indices = mesh.Indices();
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // Blend shapes rewrite the same number of vertices every frame: keep the storage.
    if (vertices.size() == vertexCapacity) {
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                        vertices.data());
    } else {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                     vertices.data(), GL_STATIC_DRAW);
        vertexCapacity = vertices.size();
    }
    if (indices.size() != indexCapacity || indexCount != static_cast<GLsizei>(indices.size())) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
        indexCapacity = indices.size();
    } else {
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0,
                        static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data());
    }
    indexCount = static_cast<GLsizei>(indices.size());
    glBindVertexArray(0);
    GlCheck("mesh upload");
}

void GlMeshResource::BindInstances(GLuint instances, std::size_t first) const {
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    const std::size_t base = first * sizeof(InstanceData);
    for (GLuint column = 0; column < 4; ++column) {
        glVertexAttribPointer(ModelAttribute + column, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                              Offset(base + offsetof(InstanceData, model) + column * sizeof(Vector4)));
    }
    glVertexAttribPointer(InstanceColorAttribute, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                          Offset(base + offsetof(InstanceData, color)));
    glVertexAttribPointer(InstanceDesaturationAttribute, 1, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                          Offset(base + offsetof(InstanceData, desaturation)));
}

}  // namespace engine::detail
