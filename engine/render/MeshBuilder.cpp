/*
 * Appends each part's transformed vertices and shifted indices to two growing arrays. Build reads
 * them without changing them, so parts can still be added after a mesh was built.
 */
#include "engine/render/MeshBuilder.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

namespace engine {

Matrix4 MeshBuilder::Placement(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    return glm::scale(glm::translate(Matrix4(1.0f), position) * glm::mat4_cast(rotation), scale);
}

MeshBuilder& MeshBuilder::Add(const Mesh& part, const Matrix4& placement, const Color& color) {
    // A part's indices count from its own first vertex: with 24 vertices already merged, its index
    // 0 becomes 24.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    // The inverse transpose keeps normals perpendicular to their surfaces under uneven scale; it
    // needs a placement with no zero scale.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(placement)));
    for (const Vertex& vertex : part.Vertices()) {
        Vertex placed = vertex;
        placed.position = Vector3(placement * Vector4(vertex.position, 1.0f));
        placed.normal = glm::normalize(normalMatrix * vertex.normal);
        placed.color = vertex.color * color;
        vertices.push_back(placed);
    }
    // A mirroring placement turns triangles inside out unless their winding flips too.
    const bool mirrored = glm::determinant(glm::mat3(placement)) < 0.0f;
    const auto& source = part.Indices();
    for (size_t i = 0; i + 2 < source.size(); i += 3) {
        indices.push_back(base + source[i]);
        indices.push_back(base + source[mirrored ? i + 2 : i + 1]);
        indices.push_back(base + source[mirrored ? i + 1 : i + 2]);
    }
    ++parts;
    return *this;
}

}  // namespace engine
