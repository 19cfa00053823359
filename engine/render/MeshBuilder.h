#pragma once
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

/// Merges parts into one mesh so that a figure, a tower or an arrow draws as a single
/// mesh: each part is placed by a matrix and painted a colour (multiplied into its
/// vertex colours).
class MeshBuilder {
public:
    /// The placement matrix of a part: moved, then turned, then scaled, as a transform does.
    static Matrix4 Placement(const Vector3& position, const Quaternion& rotation = math::Identity(),
                             const Vector3& scale = Vector3(1.0f));

    /// Adds a copy of `part` placed by `placement` and painted `color`.
    MeshBuilder& Add(const Mesh& part, const Matrix4& placement = Matrix4(1.0f),
                     const Color& color = Color(1.0f));
    /// Number of parts added so far.
    int PartCount() const { return parts; }
    /// The merged mesh.
    Mesh Build() const { return Mesh(vertices, indices); }

private:
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    int parts = 0;
};

}  // namespace engine
