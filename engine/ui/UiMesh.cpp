/*
 * Collects the vertices, triangle indices and texture sections of a mesh. SetTexture() picks the
 * section that later triangles count towards, so it must come before them. A new section starts
 * where the index list ends at that moment, so the sections follow each other without gaps.
 */
#include "engine/ui/UiMesh.h"

#include <cmath>

namespace engine {

void UiMesh::Clear() {
    vertices.clear();
    indices.clear();
    sections.clear();
    snapped.clear();
}

void UiMesh::SetTexture(const UiTextureRef& texture) {
    if (!sections.empty() && sections.back().texture == texture) return;
    // A section without triangles is given the new texture, so changing textures twice leaves no
    // empty section behind.
    if (!sections.empty() && sections.back().indexCount == 0) {
        sections.back().texture = texture;
        return;
    }
    sections.push_back({texture, static_cast<std::uint32_t>(indices.size()), 0});
}

std::uint32_t UiMesh::AddVertex(Vector2 position, Vector2 uv, const Color& color) {
    vertices.push_back({position, uv, color});
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void UiMesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    if (sections.empty()) sections.push_back({});
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
    sections.back().indexCount += 3;
}

void UiMesh::AddQuad(const Rect& position, const Rect& uv, const Color& color) {
    const std::uint32_t first = AddVertex(position.Min(), uv.Min(), color);
    AddVertex({position.x, position.y + position.height}, {uv.x, uv.y + uv.height}, color);
    AddVertex(position.Max(), uv.Max(), color);
    AddVertex({position.x + position.width, position.y}, {uv.x + uv.width, uv.y}, color);
    // Both triangles share the diagonal from first to first + 2 and wind the same way.
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
}

void UiMesh::SnapLastQuad() {
    // Must directly follow AddQuad(), as it takes the last four vertices to be the rectangle.
    if (vertices.size() >= 4) snapped.push_back(static_cast<std::uint32_t>(vertices.size() - 4));
}

float UiMesh::Area() const {
    float area = 0.0f;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vector2 a = vertices[indices[i]].position;
        const Vector2 ab = vertices[indices[i + 1]].position - a;
        const Vector2 ac = vertices[indices[i + 2]].position - a;
        // Half the cross product is the triangle's area whichever way it winds. Overlapping
        // triangles are counted twice.
        area += std::abs(ab.x * ac.y - ab.y * ac.x) * 0.5f;
    }
    return area;
}

}  // namespace engine
