#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/core/Misuse.h"
#include "engine/render/Renderer.h"

namespace engine {

MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material)
    : mesh(std::move(mesh)), material(std::move(material)) {}

void MeshRenderer::OnEnable() {
    Renderer::Get().Register(*this);
}

void MeshRenderer::OnDisable() {
    Renderer::Get().Unregister(*this);
}

void MeshRenderer::SetSharedMesh(std::shared_ptr<const Mesh> value) {
    mesh = std::move(value);
    // Weights are indexed by the old mesh's shapes. Dropping the blend as well forces a rebuild
    // even if the new mesh happens to have the same version number.
    weights.clear();
    blended.reset();
}

Color MeshRenderer::DrawColor() const {
    if (overrides.MainColor()) return *overrides.MainColor();
    return material ? material->color : Color(1.0f);
}

void MeshRenderer::SetBlendShapeWeight(int index, float weight) {
    const int count = mesh ? mesh->BlendShapeCount() : 0;
    if (index < 0 || index >= count) {
        ReportMisuse({"MeshRenderer", Name()}, "check the blend shape index",
                     "no blend shape {} (the mesh has {})", index, count);
        return;
    }
    weights.resize(static_cast<size_t>(count), 0.0f);
    if (weights[static_cast<size_t>(index)] == weight) return;
    weights[static_cast<size_t>(index)] = weight;
    blendDirty = true;
}

float MeshRenderer::GetBlendShapeWeight(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= weights.size()) return 0.0f;
    return weights[static_cast<size_t>(index)];
}

bool MeshRenderer::HasWeights() const {
    return std::any_of(weights.begin(), weights.end(), [](float w) { return w != 0.0f; });
}

const Mesh* MeshRenderer::MeshToDraw() {
    // With no nonzero weight the shared mesh itself is returned, so no copy is made.
    if (!mesh || !HasWeights()) return mesh.get();
    if (!blended) {
        blended = std::make_unique<Mesh>();
        blendDirty = true;
    }
    // The version check catches changes to the shared mesh that came without a weight change.
    if (blendDirty || blendedVersion != mesh->Version()) {
        mesh->Blend(weights, *blended);
        blendDirty = false;
        blendedVersion = mesh->Version();
    }
    return blended.get();
}

Bounds MeshRenderer::WorldBounds() const {
    // The shared mesh's bounds already hold every blend target.
    return mesh ? mesh->GetBounds().Transformed(GetTransform().LocalToWorldMatrix()) : Bounds{};
}

}  // namespace engine
