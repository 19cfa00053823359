#pragma once
#include <cstdint>
#include <vector>

#include "engine/ui/UiMesh.h"

namespace engine::detail {

/// A corner ready for the graphics card: world position, texture position, colour.
struct UiDrawVertex {
    Vector3 position;
    Vector2 uv;
    Color color;
};

/// A run of triangles drawn with one texture and one view.
struct UiDrawCommand {
    UiTextureRef texture;
    int view = 0;
    /// The screen rectangle drawing is cut to, when `clipped`.
    Rect clip;
    bool clipped = false;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// Everything the UI draws in one frame, in order. Its buffers keep their capacity,
/// so a steady frame allocates nothing.
class UiDrawList {
public:
    void Clear();
    /// Starts drawing with a view (world to clip space); returns its number.
    int AddView(const Matrix4& viewProjection);
    /// Appends a graphic's mesh placed by `model`, faded by `alpha`, seen through `view`,
    /// cut to the screen rectangle `clip` when there is one. With `snap` (screen canvases,
    /// whose world space is pixels) the mesh's snapped rectangles move to whole pixels.
    void Append(const UiMesh& mesh, const Matrix4& model, float alpha, int view, const Rect* clip = nullptr,
                bool snap = false);

    const std::vector<UiDrawVertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    const std::vector<UiDrawCommand>& Commands() const { return commands; }
    const std::vector<Matrix4>& Views() const { return views; }

private:
    std::vector<UiDrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<UiDrawCommand> commands;
    std::vector<Matrix4> views;
};

}  // namespace engine::detail
