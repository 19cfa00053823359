#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"

namespace engine {

/// Draws a shared mesh with a shared material at its object's transform. A property
/// block recolours this renderer alone; blend-shape weights reshape its copy of the mesh.
class MeshRenderer : public Behaviour {
public:
    /// A renderer with nothing to draw yet, or with a shared mesh and material.
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material);

    /// The mesh shared with other renderers.
    const std::shared_ptr<const Mesh>& SharedMesh() const { return mesh; }
    /// Sets the mesh to draw; blend-shape weights start again at 0.
    void SetSharedMesh(std::shared_ptr<const Mesh> value);
    /// The material shared with other renderers (nullptr draws plain white).
    const std::shared_ptr<Material>& SharedMaterial() const { return material; }
    void SetSharedMaterial(std::shared_ptr<Material> value) { material = std::move(value); }

    /// Copies `block` as this renderer's overrides (an empty block removes them).
    void SetPropertyBlock(const MaterialPropertyBlock& block) { overrides = block; }
    /// Copies this renderer's overrides into `out`.
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = overrides; }
    /// The colour this renderer draws with: the override, else the material's colour.
    Color DrawColor() const;
    /// How far this renderer's colour is drawn grey: the override, else 0.
    float DrawDesaturation() const { return overrides.Desaturation().value_or(0.0f); }

    /// Sets the weight (percent, 0..100) of a blend shape of the mesh; out-of-range
    /// indices are refused with a logged message.
    void SetBlendShapeWeight(int index, float weight);
    /// The weight of a blend shape (0 when unset or out of range).
    float GetBlendShapeWeight(int index) const;
    /// The mesh as drawn: the shared mesh, or the blend of its shapes by the weights.
    const Mesh* MeshToDraw();

    /// The box around the drawn mesh in the world.
    Bounds WorldBounds() const;

    /// Draws into the shadow map.
    bool castShadows = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool HasWeights() const;

    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<Material> material;
    MaterialPropertyBlock overrides;
    std::vector<float> weights;
    std::unique_ptr<Mesh> blended;
    bool blendDirty = false;
    std::uint32_t blendedVersion = 0;  // shared mesh version the blend was made from
};

}  // namespace engine
