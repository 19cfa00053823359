#pragma once
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine::figures {

/// Meshes and the material shared by every figure part that looks the same, so that the
/// copies of a figure draw in shared batches and their meshes are uploaded once. Entries
/// live as long as some renderer uses them.
class PartCache {
public:
    /// The white material of figure parts (their colours are in the vertices). Colour
    /// changes of one figure go through its renderers' property blocks.
    static std::shared_ptr<Material> SharedMaterial();
    /// A mesh equal to `mesh`: one already in use, or `mesh` itself, kept for later parts.
    static std::shared_ptr<const Mesh> Share(Mesh mesh);
};

}  // namespace engine::figures
