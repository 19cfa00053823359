/*
 * Flattens UI meshes into one shared vertex and index buffer plus a list of draw commands. Append
 * moves a mesh's corners into world space, may shift some quads to whole pixels, then extends the
 * last command or opens a new one, so the order of the calls is the drawing order. A number from
 * AddView stays good until Clear.
 */
#include "engine/ui/detail/UiDrawList.h"

namespace engine::detail {

namespace {
// Rectangles must match exactly, and a null `clip` matches only a command that is not clipped.
bool SameClip(const UiDrawCommand& command, const Rect* clip) {
    if (!clip) return !command.clipped;
    return command.clipped && command.clip.x == clip->x && command.clip.y == clip->y &&
           command.clip.width == clip->width && command.clip.height == clip->height;
}
}  // namespace

void UiDrawList::Clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
    views.clear();
}

int UiDrawList::AddView(const Matrix4& viewProjection) {
    views.push_back(viewProjection);
    return static_cast<int>(views.size() - 1);
}

void UiDrawList::Append(const UiMesh& mesh, const Matrix4& model, float alpha, int view, const Rect* clip,
                        bool snap) {
    // Mesh indices count from the mesh's own first vertex, so `base` is added to them: with 100
    // vertices already stored, mesh index 2 becomes 102.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (const UiVertex& v : mesh.Vertices()) {
        const Vector4 world = model * Vector4(v.position, 0.0f, 1.0f);
        vertices.push_back({Vector3(world), v.uv, Color(Vector3(v.color), v.color.w * alpha)});
    }
    if (snap) {
        // The whole rectangle moves by its first corner's rounding, so it keeps its size.
        for (const std::uint32_t first : mesh.SnappedQuads()) {
            UiDrawVertex* quad = &vertices[base + first];
            const Vector2 corner(quad[0].position);
            // A first corner at (10.4, 5.7) rounds to (10, 6), so all four corners move by (-0.4,
            // 0.3).
            const Vector3 shift(glm::round(corner) - corner, 0.0f);
            for (int i = 0; i < 4; ++i) quad[i].position += shift;
        }
    }
    for (const UiMesh::Section& section : mesh.Sections()) {
        if (section.indexCount == 0) continue;
        // Only the last command can be extended; joining an earlier one would change what is
        // painted over what.
        const bool joins = !commands.empty() && commands.back().texture == section.texture &&
                           commands.back().view == view && SameClip(commands.back(), clip);
        if (!joins) {
            commands.push_back({section.texture, view, clip ? *clip : Rect{}, clip != nullptr,
                                static_cast<std::uint32_t>(indices.size()), 0});
        }
        for (std::uint32_t i = 0; i < section.indexCount; ++i) {
            indices.push_back(base + mesh.Indices()[section.firstIndex + i]);
        }
        commands.back().indexCount += section.indexCount;
    }
}

}  // namespace engine::detail
