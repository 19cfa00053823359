#pragma once
#include <GLES3/gl3.h>

#include <cstdint>

#include "engine/render/GpuResource.h"
#include "engine/render/Mesh.h"

namespace engine::detail {

/// A mesh's vertex array, vertex buffer and index buffer in one GL context. The vertex
/// array also points attributes 4 to 8 (model matrix columns and colour, one per
/// instance) at the renderer's instance buffer; BindInstances moves them.
class GlMeshResource final : public GpuResource {
public:
    /// The resource of `mesh` for the current context, uploaded again when the mesh
    /// changed; nullptr when no context is current.
    static GlMeshResource* Prepare(const Mesh& mesh);

    explicit GlMeshResource(void* context);
    ~GlMeshResource() override;

    /// Binds the vertex array with the instance attributes at instance `first` of `instances`.
    void BindInstances(GLuint instances, std::size_t first) const;
    GLsizei IndexCount() const { return indexCount; }

private:
    void Upload(const Mesh& mesh);

    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
    std::size_t vertexCapacity = 0;
    std::size_t indexCapacity = 0;
    std::uint32_t version = 0;
};

}  // namespace engine::detail
