#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/BlendShape.h"
#include "engine/render/Bounds.h"
#include "engine/render/GpuSlot.h"
#include "engine/render/Vertex.h"

namespace engine {

/// Triangles to draw: vertices, indices (three per triangle, wound clockwise when seen
/// from the side the normals face) and optional blend shapes. Meshes are shared between
/// renderers through std::shared_ptr; build them with Primitives and MeshBuilder.
class Mesh {
public:
    Mesh() = default;
    /// A mesh of these vertices and triangles (see SetGeometry).
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

    /// Replaces the geometry. Indices must come in threes and name existing vertices;
    /// otherwise the mesh is left empty and an error is logged.
    void SetGeometry(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);
    /// Replaces vertex data in place; `vertices` must have the current vertex count.
    void UpdateVertices(std::span<const Vertex> vertices);
    /// The geometry and its counts.
    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    int VertexCount() const { return static_cast<int>(vertices.size()); }
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    /// The box around every vertex, blend shape targets included.
    const Bounds& GetBounds() const { return bounds; }

    /// Adds a target shape as offsets per vertex; returns its index, or -1 (logged)
    /// when the offsets do not match the vertex count.
    int AddBlendShape(std::string name, std::vector<Vector3> deltaPositions,
                      std::vector<Vector3> deltaNormals);
    /// Adds the shape of `target`, a mesh with the same vertices moved; returns its index or -1.
    int AddBlendShapeFrom(std::string name, const Mesh& target);
    /// Number of blend shapes.
    int BlendShapeCount() const { return static_cast<int>(blendShapes.size()); }
    /// The index of the blend shape with this name, or -1.
    int GetBlendShapeIndex(std::string_view name) const;
    /// One blend shape (index from 0 to BlendShapeCount() - 1).
    const BlendShape& GetBlendShape(int index) const { return blendShapes.at(static_cast<size_t>(index)); }
    /// Writes this mesh with its blend shapes applied by `weights` (percent, 0..100, one
    /// per shape; missing ones count as 0) into `out`. An `out` that already holds an
    /// earlier blend of this mesh keeps its storage and triangles.
    void Blend(std::span<const float> weights, Mesh& out) const;

    /// Changes whenever the geometry changes, so back ends know when to upload again.
    std::uint32_t Version() const { return version; }
    /// The back end's copy of this mesh.
    mutable GpuSlot gpu;

private:
    void RecalculateBounds();

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<BlendShape> blendShapes;
    Bounds bounds;
    std::uint32_t version = 0;
};

}  // namespace engine
