#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiTextureRef.h"

namespace engine {

/// One corner of UI geometry, in the element's own space.
struct UiVertex {
    Vector2 position;
    Vector2 uv;
    Color color;
};

/// The triangles a graphic draws, split into sections by texture. Kept between
/// frames so that filling it again allocates nothing.
class UiMesh {
public:
    /// A run of indices drawn with one texture.
    struct Section {
        UiTextureRef texture;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    void Clear();
    /// Textures what follows with `texture` (a new section when it differs from the last).
    void SetTexture(const UiTextureRef& texture);
    /// Adds a corner and returns its index.
    std::uint32_t AddVertex(Vector2 position, Vector2 uv, const Color& color);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Adds a rectangle textured with the `uv` rectangle.
    void AddQuad(const Rect& position, const Rect& uv, const Color& color);
    /// Marks the rectangle added last as pixel art drawn one texel per pixel (glyphs):
    /// on screen canvases it is moved to whole pixels so it stays sharp.
    void SnapLastQuad();
    /// First corners of the rectangles to snap.
    const std::vector<std::uint32_t>& SnappedQuads() const { return snapped; }

    const std::vector<UiVertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    const std::vector<Section>& Sections() const { return sections; }
    /// The area the triangles cover, in the element's units.
    float Area() const;

private:
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Section> sections;
    std::vector<std::uint32_t> snapped;
};

}  // namespace engine
