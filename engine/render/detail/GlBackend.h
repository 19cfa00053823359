#pragma once
#include <GLES3/gl3.h>

#include <span>
#include <vector>

#include "engine/render/GlProgram.h"
#include "engine/render/detail/EffectBatch.h"
#include "engine/render/detail/GlShadowMap.h"
#include "engine/render/detail/InstanceData.h"
#include "engine/render/detail/RenderBackend.h"

namespace engine {
class Light;
class Material;
}  // namespace engine

namespace engine::detail {

/// Draws with OpenGL ES 3.0 in the context current when it was made. Per camera: the
/// shadow map, opaque meshes as instanced batches (one call per mesh and state), then
/// transparent meshes far to near, then particles, trails and lines. When a camera is
/// done, framebuffer 0 is bound with the screen's viewport, blending and depth testing
/// off, so other passes (the UI) start from a known state.
class GlBackend final : public RenderBackend {
public:
    GlBackend();
    ~GlBackend() override;
    GlBackend(const GlBackend&) = delete;
    GlBackend& operator=(const GlBackend&) = delete;

    bool Draws() const override { return true; }
    void DrawCamera(const CameraPass& pass, const RenderWorld& world, const RenderState& state,
                    RenderStats& stats) override;
    void ClearScreen(const Color& color) override;
    bool ReadFrame(std::vector<std::uint8_t>& rgba, int& width, int& height) override;

private:
    struct MeshUniforms {
        GLint viewProjection, lightViewProjection, normalBias, texture, hasTexture, shadowMap, shading,
            lightDirection, lightColor, ambient, shadowStrength, shadowDistance, cameraPosition, fogColor,
            fog;
    };
    struct EffectUniforms {
        GLint viewProjection, texture, round, cameraPosition, fogColor, fog;
    };

    void UploadInstances(const CameraPass& pass);
    void DrawShadowMap(const CameraPass& pass, const Light& light, RenderStats& stats);
    void BindTarget(const CameraPass& pass);
    void SetMeshUniforms(const CameraPass& pass, const RenderState& state, const Light* light);
    enum class Layer { Shadow, Opaque, Transparent };
    /// Splits sorted items into batches; near to far when `nearFirst`, so that hidden pixels are skipped
    /// early.
    void FormBatches(std::span<const DrawItem> items, bool nearFirst);
    void DrawBatches(std::span<const DrawItem> items, std::size_t firstInstance, Layer layer,
                     RenderStats& stats);
    void ApplyMaterial(const Material& material);
    void BuildEffects(const CameraPass& pass, const RenderWorld& world, RenderStats& stats);
    void DrawEffects(const CameraPass& pass, const RenderState& state, RenderStats& stats);
    void BindTexture(GLuint unit, const Texture* texture);
    void Finish();

    void* context;
    GlProgram meshProgram;
    GlProgram depthProgram;
    GlProgram effectProgram;
    MeshUniforms mesh{};
    EffectUniforms effect{};
    GLint depthLightViewProjection = -1;

    GLuint instanceBuffer = 0;
    std::size_t instanceCapacity = 0;
    std::vector<InstanceData> instances;

    GLuint effectArray = 0;
    GLuint effectBuffer = 0;
    std::size_t effectCapacity = 0;
    EffectBatch effects;

    struct Batch {
        std::size_t first;
        std::size_t count;
        float nearest;
    };
    std::vector<Batch> batches;

    GLuint whiteTexture = 0;
    GlShadowMap shadowMap;
    const Material* appliedMaterial = nullptr;
};

}  // namespace engine::detail
