#include "engine/render/Mesh.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/Misuse.h"

namespace engine {

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices) {
    SetGeometry(std::move(vertices), std::move(indices));
}

void Mesh::SetGeometry(std::vector<Vertex> newVertices, std::vector<std::uint32_t> newIndices) {
    const auto outOfRange = [&](std::uint32_t index) { return index >= newVertices.size(); };
    if (newIndices.size() % 3 != 0 || std::any_of(newIndices.begin(), newIndices.end(), outOfRange)) {
        ReportMisuse({"Mesh"}, "give three indices per triangle, each below the vertex count",
                     "{} indices for {} vertices", newIndices.size(), newVertices.size());
        newVertices.clear();
        newIndices.clear();
    }
    vertices = std::move(newVertices);
    indices = std::move(newIndices);
    blendShapes.clear();
    RecalculateBounds();
}

void Mesh::UpdateVertices(std::span<const Vertex> newVertices) {
    if (newVertices.size() != vertices.size()) {
        ReportMisuse({"Mesh"}, "use SetGeometry to resize", "UpdateVertices got {} vertices for a mesh of {}",
                     newVertices.size(), vertices.size());
        return;
    }
    std::copy(newVertices.begin(), newVertices.end(), vertices.begin());
    RecalculateBounds();
}

void Mesh::RecalculateBounds() {
    // Raised ahead of the early return, so emptying a mesh also counts as a change.
    ++version;
    if (vertices.empty()) {
        bounds = {};
        return;
    }
    Vector3 low = vertices.front().position;
    Vector3 high = low;
    const auto grow = [&](const Vector3& point) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    };
    for (const Vertex& vertex : vertices) grow(vertex.position);
    // A fully blended shape must never be culled, so the targets count too.
    for (const BlendShape& shape : blendShapes) {
        // A vertex at x = 1 with an offset of 2 stretches the box to x = 3.
        for (size_t i = 0; i < vertices.size(); ++i) grow(vertices[i].position + shape.deltaPositions[i]);
    }
    bounds = Bounds::FromMinMax(low, high);
}

int Mesh::AddBlendShape(std::string name, std::vector<Vector3> deltaPositions,
                        std::vector<Vector3> deltaNormals) {
    if (deltaPositions.size() != vertices.size() || deltaNormals.size() != vertices.size()) {
        ReportMisuse({"Mesh"}, "give one offset of each per vertex",
                     "blend shape '{}' has {} position and {} normal offsets for {} vertices", name,
                     deltaPositions.size(), deltaNormals.size(), vertices.size());
        return -1;
    }
    blendShapes.push_back({std::move(name), std::move(deltaPositions), std::move(deltaNormals)});
    RecalculateBounds();
    return BlendShapeCount() - 1;
}

int Mesh::AddBlendShapeFrom(std::string name, const Mesh& target) {
    if (target.VertexCount() != VertexCount()) {
        ReportMisuse({"Mesh"}, "take blend shapes from a mesh of the same vertices",
                     "blend shape '{}' comes from a mesh of {} vertices, this one has {}", name,
                     target.VertexCount(), VertexCount());
        return -1;
    }
    std::vector<Vector3> positions(vertices.size());
    std::vector<Vector3> normals(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        positions[i] = target.vertices[i].position - vertices[i].position;
        normals[i] = target.vertices[i].normal - vertices[i].normal;
    }
    return AddBlendShape(std::move(name), std::move(positions), std::move(normals));
}

int Mesh::GetBlendShapeIndex(std::string_view name) const {
    for (size_t i = 0; i < blendShapes.size(); ++i) {
        // Duplicate names are accepted when adding, and the lowest index wins here.
        if (blendShapes[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

void Mesh::Blend(std::span<const float> weights, Mesh& out) const {
    if (out.indices.size() != indices.size() || out.vertices.size() != vertices.size()) {
        out.vertices = vertices;
        out.indices = indices;
        out.blendShapes.clear();
    } else {
        // Offsets are added on top below, so each blend must restart from the base vertices or the
        // previous result would accumulate. Matching counts are taken to mean that `out` already
        // has the right triangles.
        std::copy(vertices.begin(), vertices.end(), out.vertices.begin());
    }
    const size_t shapes = std::min(weights.size(), blendShapes.size());
    for (size_t s = 0; s < shapes; ++s) {
        // Percent to fraction: weight 50 becomes 0.5, so an offset of 2 moves the vertex by 1.
        // Weights are not clamped.
        const float weight = weights[s] * 0.01f;
        if (weight == 0.0f) continue;
        for (size_t i = 0; i < vertices.size(); ++i) {
            out.vertices[i].position += blendShapes[s].deltaPositions[i] * weight;
            out.vertices[i].normal += blendShapes[s].deltaNormals[i] * weight;
        }
    }
    for (Vertex& vertex : out.vertices) {
        // Summed offsets change a normal's length, so it is restored once all shapes are in. A
        // zero normal is left alone because normalizing it would divide by zero.
        if (glm::dot(vertex.normal, vertex.normal) > 0.0f) vertex.normal = glm::normalize(vertex.normal);
    }
    // Also raises the version of `out`, which tells a back end to upload the new vertices.
    out.RecalculateBounds();
}

}  // namespace engine
