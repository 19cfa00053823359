#include "engine/render/detail/GlBackend.h"

#include <SDL2/SDL_video.h>

#include <algorithm>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/detail/GlMeshResource.h"
#include "engine/render/detail/GlTextureResource.h"
#include "engine/render/detail/Shaders.h"

namespace engine::detail {

namespace {
// Separate units let the shadow map stay bound for the whole mesh pass while BindTexture changes
// the main texture between batches.
constexpr GLuint MainTextureUnit = 0;
constexpr GLuint ShadowTextureUnit = 1;

// With a buffer bound, GL reads the attribute pointer argument as a byte offset into that buffer.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

// Grows a stream buffer only when needed and refills it; storage is kept between frames.
void Stream(GLuint buffer, std::size_t& capacity, const void* data, std::size_t bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    if (bytes > capacity) {
        // Growing at least twofold keeps reallocations rare: from 1000 bytes, a need of 1200
        // allocates 2000, and a need of 5000 allocates 5000. Growth discards the old contents,
        // which the upload below replaces.
        capacity = std::max(bytes, capacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    }
    if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}

// Packs the start, the end and an on/off flag into one vector, so mesh and effect programs receive
// fog in the same form.
void SetFog(GLint colorLocation, GLint fogLocation, const RenderState& state) {
    glUniform3f(colorLocation, state.fogColor.x, state.fogColor.y, state.fogColor.z);
    glUniform3f(fogLocation, state.fogStartDistance, state.fogEndDistance, state.fog ? 1.0f : 0.0f);
}
}  // namespace

// A GL context must be current on this thread, since the programs compile in the initialiser list.
// That context is remembered for the destructor.
GlBackend::GlBackend()
    : context(SDL_GL_GetCurrentContext()),
      meshProgram("mesh", shaders::MeshVertex, shaders::MeshFragment),
      depthProgram("shadow depth", shaders::DepthVertex, shaders::DepthFragment),
      effectProgram("effect", shaders::EffectVertex, shaders::EffectFragment) {
    const auto at = [this](const char* name) { return meshProgram.Uniform(name); };
    // Locations are assigned by position, so this list must keep the order in which the struct
    // declares its fields.
    mesh = {at("uViewProjection"),
            at("uLightViewProjection"),
            at("uNormalBias"),
            at("uTexture"),
            at("uHasTexture"),
            at("uShadowMap"),
            at("uShading"),
            at("uLightDirection"),
            at("uLightColor"),
            at("uAmbient"),
            at("uShadowStrength"),
            at("uShadowDistance"),
            at("uCameraPosition"),
            at("uFogColor"),
            at("uFog")};
    const auto fx = [this](const char* name) { return effectProgram.Uniform(name); };
    effect = {fx("uViewProjection"), fx("uTexture"),  fx("uRound"),
              fx("uCameraPosition"), fx("uFogColor"), fx("uFog")};
    depthLightViewProjection = depthProgram.Uniform("uLightViewProjection");

    glGenBuffers(1, &instanceBuffer);
    glGenBuffers(1, &effectBuffer);
    glGenVertexArrays(1, &effectArray);
    glBindVertexArray(effectArray);
    // Each attribute pointer captures the buffer bound at that moment. Stream may later reallocate
    // the storage, but the buffer name stays the same, so this vertex array remains valid.
    glBindBuffer(GL_ARRAY_BUFFER, effectBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(EffectVertex),
                          Offset(offsetof(EffectVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(EffectVertex),
                          Offset(offsetof(EffectVertex, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(EffectVertex), Offset(offsetof(EffectVertex, uv)));
    glBindVertexArray(0);

    const std::uint8_t white[4] = {255, 255, 255, 255};
    // Stands in wherever there is no texture, or where a texture cannot be prepared.
    glGenTextures(1, &whiteTexture);
    glBindTexture(GL_TEXTURE_2D, whiteTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // A 1 x 1 shadow map keeps the sampler valid in passes without shadows.
    shadowMap.BeginDrawing(1, false);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GlCheck("GL back end set-up");
}

// GL names are plain numbers that mean something within their own context; deleting them while
// another is current could remove that context's objects.
GlBackend::~GlBackend() {
    // Objects of a context that is gone died with it.
    if (SDL_GL_GetCurrentContext() != context) return;
    glDeleteBuffers(1, &instanceBuffer);
    glDeleteBuffers(1, &effectBuffer);
    glDeleteVertexArrays(1, &effectArray);
    glDeleteTextures(1, &whiteTexture);
}

void GlBackend::DrawCamera(const CameraPass& pass, const RenderWorld& world, const RenderState& state,
                           RenderStats& stats) {
    // If one program failed to build, the pass stops here, before the target is bound or cleared.
    if (!meshProgram.Valid() || !depthProgram.Valid() || !effectProgram.Valid()) return;
    UploadInstances(pass);
    // Triangles are wound clockwise as seen from the side they face.
    glFrontFace(GL_CW);
    const Light* light = Light::Main();
    if (pass.shadows && light) {
        DrawShadowMap(pass, *light, stats);
        // Start rasterising the map now; the effects are built on the CPU meanwhile.
        glFlush();
    }
    BuildEffects(pass, world, stats);
    BindTarget(pass);

    SetMeshUniforms(pass, state, light);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // Opaque items go first and write depth, so transparent surfaces and effects behind them are
    // hidden.
    DrawBatches(pass.opaque, pass.casters.size(), Layer::Opaque, stats);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target keeps its coverage: alpha 0.5 over 1.0 gives
    // 0.5 + 1.0 x 0.5 = 1.0, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent surfaces test depth but do not write it, so one does not cut away another drawn
    // after it.
    glDepthMask(GL_FALSE);
    DrawBatches(pass.transparent, pass.casters.size() + pass.opaque.size(), Layer::Transparent, stats);

    DrawEffects(pass, state, stats);
    Finish();
    GlCheck("camera pass");
}

void GlBackend::UploadInstances(const CameraPass& pass) {
    instances.clear();
    for (const auto* list : {&pass.casters, &pass.opaque, &pass.transparent}) {
        for (const DrawItem& item : *list) instances.push_back({item.model, item.color, item.desaturation});
    }
    Stream(instanceBuffer, instanceCapacity, instances.data(), instances.size() * sizeof(InstanceData));
}

void GlBackend::DrawShadowMap(const CameraPass& pass, const Light& light, RenderStats& stats) {
    const QualityLevel& quality = QualitySettings::Current();
    // Soft filtering needs both the quality level and the light to ask for it.
    shadowMap.BeginDrawing(quality.shadowMapSize, quality.softShadows && light.shadows == LightShadows::Soft);
    depthProgram.Use();
    glUniformMatrix4fv(depthLightViewProjection, 1, GL_FALSE, glm::value_ptr(pass.lightViewProjection));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes stored depth away from the light, by slope and by a constant, so that lit surfaces do
    // not shadow themselves through rounding.
    glPolygonOffset(1.5f, 3.0f);
    const int before = stats.drawCalls;
    DrawBatches(pass.casters, 0, Layer::Shadow, stats);
    // DrawBatches has already added these calls to the total, so shadow calls count in both
    // figures: going from 10 to 14 adds 4 here.
    stats.shadowDrawCalls += stats.drawCalls - before;
    // Left enabled, the offset would also shift the depth of the camera's own meshes.
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void GlBackend::BindTarget(const CameraPass& pass) {
    GLuint framebuffer = 0;
    if (pass.target) {
        const GlTextureResource* resource = GlTextureResource::Prepare(*pass.target);
        framebuffer = resource ? resource->Framebuffer() : 0;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // On the window the picture sits between the letterbox bars, which its clear leaves dark.
    const Vector2 origin = pass.target ? Vector2(0.0f) : Screen::Origin();
    const auto x = static_cast<GLint>(origin.x);
    const auto y = static_cast<GLint>(origin.y);
    glViewport(x, y, pass.width, pass.height);
    glScissor(x, y, pass.width, pass.height);
    glEnable(GL_SCISSOR_TEST);
    const Camera& camera = *pass.camera;
    const Color& background = camera.backgroundColor;
    glDepthMask(GL_TRUE);
    switch (camera.clearFlags) {
        case CameraClearFlags::SolidColor:
            glClearColor(background.x, background.y, background.z, background.w);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::DepthOnly:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
    glDisable(GL_SCISSOR_TEST);
}

void GlBackend::SetMeshUniforms(const CameraPass& pass, const RenderState& state, const Light* light) {
    meshProgram.Use();
    const Matrix4 viewProjection = pass.projection * pass.view;
    glUniformMatrix4fv(mesh.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniformMatrix4fv(mesh.lightViewProjection, 1, GL_FALSE, glm::value_ptr(pass.lightViewProjection));
    glUniform1i(mesh.texture, static_cast<GLint>(MainTextureUnit));
    glUniform1i(mesh.shadowMap, static_cast<GLint>(ShadowTextureUnit));
    // Without a light the direction is just a valid unit vector; the black colour beside it
    // removes the light's contribution.
    const Vector3 direction = light ? light->Direction() : Vector3(0.0f, -1.0f, 0.0f);
    const Vector3 color = light ? Vector3(light->color) * light->intensity : Vector3(0.0f);
    glUniform3f(mesh.lightDirection, direction.x, direction.y, direction.z);
    glUniform3f(mesh.lightColor, color.x, color.y, color.z);
    glUniform3f(mesh.ambient, state.ambientLight.x, state.ambientLight.y, state.ambientLight.z);
    // Zero strength marks a pass without shadows, though the sampler still has a map bound.
    glUniform1f(mesh.shadowStrength, pass.shadows && light ? light->shadowStrength : 0.0f);
    glUniform1f(mesh.normalBias, light ? light->shadowNormalBias : 0.0f);
    glUniform1f(mesh.shadowDistance, std::max(state.shadowDistance, 1e-3f));
    glUniform3f(mesh.cameraPosition, pass.position.x, pass.position.y, pass.position.z);
    SetFog(mesh.fogColor, mesh.fog, state);
    glActiveTexture(GL_TEXTURE0 + ShadowTextureUnit);
    glBindTexture(GL_TEXTURE_2D, shadowMap.Texture());
    // The shadow pass changes culling and an earlier effects pass changes the main texture unit.
    // Forgetting the last material makes the first batch set everything again, and avoids
    // comparing with a material kept from an earlier pass.
    appliedMaterial = nullptr;
}

// Groups neighbours only, so equal items must already sit side by side. Three matching items at
// distances 9, 4 and 6 form one batch with nearest 4.
void GlBackend::FormBatches(std::span<const DrawItem> items, bool nearFirst) {
    batches.clear();
    for (std::size_t i = 0; i < items.size();) {
        std::size_t end = i + 1;
        float nearest = items[i].distance;
        while (end < items.size() && SameBatch(items[i], items[end]))
            nearest = std::min(nearest, items[end++].distance);
        batches.push_back({i, end - i, nearest});
        i = end;
    }
    // Drawing near batches first lets the depth test reject hidden pixels behind them. Transparent
    // batches keep the list's far-to-near order, which blending relies on. Sorting moves batches,
    // not items, so their first indices still match the uploaded instances.
    if (nearFirst) {
        std::sort(batches.begin(), batches.end(),
                  [](const Batch& a, const Batch& b) { return a.nearest < b.nearest; });
    }
}

void GlBackend::DrawBatches(std::span<const DrawItem> items, std::size_t firstInstance, Layer layer,
                            RenderStats& stats) {
    const bool depthOnly = layer == Layer::Shadow;
    FormBatches(items, layer == Layer::Opaque);
    for (const Batch& batch : batches) {
        const DrawItem& head = items[batch.first];
        GlMeshResource* resource = GlMeshResource::Prepare(*head.mesh);
        // Skipping a batch does not disturb the others, because each start comes from the batch's
        // own index, not from a running count.
        if (!resource) continue;
        // The depth program is in use here, so the mesh program's uniforms must not be set;
        // culling is the one material setting applied.
        if (depthOnly) {
            if (head.material->doubleSided)
                glDisable(GL_CULL_FACE);
            else
                glEnable(GL_CULL_FACE);
        } else {
            ApplyMaterial(*head.material);
        }
        // ES 3.0 has no draw call that takes a first instance, so the start is handed over here.
        // After 3 casters, an opaque batch beginning at item 2 reads from instance 5.
        resource->BindInstances(instanceBuffer, firstInstance + batch.first);
        const auto count = static_cast<GLsizei>(batch.count);
        glDrawElementsInstanced(GL_TRIANGLES, resource->IndexCount(), GL_UNSIGNED_INT, nullptr, count);
        ++stats.drawCalls;
        // A mesh of 36 indices drawn 10 times adds 36 / 3 x 10 = 120 triangles.
        stats.triangles += resource->IndexCount() / 3 * count;
    }
}

void GlBackend::ApplyMaterial(const Material& material) {
    // Compares settings rather than addresses, so different materials that differ in colour alone
    // cost no state change; the colour travels with the instance.
    if (appliedMaterial && appliedMaterial->shading == material.shading &&
        appliedMaterial->doubleSided == material.doubleSided &&
        appliedMaterial->mainTexture == material.mainTexture) {
        return;
    }
    appliedMaterial = &material;
    glUniform1i(mesh.shading, static_cast<GLint>(material.shading));
    if (material.doubleSided)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
    glUniform1i(mesh.hasTexture, material.mainTexture ? 1 : 0);
    BindTexture(MainTextureUnit, material.mainTexture.get());
}

void GlBackend::BindTexture(GLuint unit, const Texture* texture) {
    GLuint name = whiteTexture;
    if (texture) {
        if (const GlTextureResource* resource = GlTextureResource::Prepare(*texture)) name = resource->Name();
    }
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name);
}

void GlBackend::BuildEffects(const CameraPass& pass, const RenderWorld& world, RenderStats& stats) {
    const std::uint32_t mask = pass.camera->cullingMask;
    const auto seen = [mask](const Component& component) {
        // Layer 3 tests bit 8 of the mask. The layer must lie between 0 and 31 for the shift to be
        // defined.
        return (mask & (1u << component.GetGameObject().Layer())) != 0;
    };
    effects.Clear();
    // This is also the drawing order, since effects are not sorted by distance: particles, then
    // trails, then lines.
    for (const ParticleSystem* system : world.particleSystems) {
        if (seen(*system)) effects.AddParticles(*system, pass);
    }
    for (const TrailRenderer* trail : world.trails) {
        if (seen(*trail)) effects.AddTrail(*trail, pass);
    }
    for (const LineRenderer* line : world.lines) {
        if (seen(*line)) effects.AddLine(*line, pass);
    }
    stats.particles += effects.Particles();
    // Uploads the vertices that DrawEffects reads later in the same pass; the ranges stay on the
    // CPU side.
    Stream(effectBuffer, effectCapacity, effects.Vertices().data(),
           effects.Vertices().size() * sizeof(EffectVertex));
}

void GlBackend::DrawEffects(const CameraPass& pass, const RenderState& state, RenderStats& stats) {
    if (effects.Vertices().empty()) return;
    effectProgram.Use();
    const Matrix4 viewProjection = pass.projection * pass.view;
    glUniformMatrix4fv(effect.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform1i(effect.texture, static_cast<GLint>(MainTextureUnit));
    glUniform3f(effect.cameraPosition, pass.position.x, pass.position.y, pass.position.z);
    SetFog(effect.fogColor, effect.fog, state);
    glBindVertexArray(effectArray);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    // Ribbon quads can turn either winding towards the camera as they bend, so culling would drop
    // pieces of them.
    glDisable(GL_CULL_FACE);
    for (const EffectRange& range : effects.Ranges()) {
        BindTexture(MainTextureUnit, range.texture);
        glUniform1i(effect.round, range.round ? 1 : 0);
        glDrawArrays(GL_TRIANGLES, range.first, range.count);
        ++stats.drawCalls;
        stats.triangles += range.count / 3;
    }
}

void GlBackend::Finish() {
    glBindVertexArray(0);
    glUseProgram(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const Vector2 origin = Screen::Origin();
    glViewport(static_cast<GLint>(origin.x), static_cast<GLint>(origin.y), Screen::Width(), Screen::Height());
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
}

void GlBackend::ClearScreen(const Color& color) {
    // Binds the window's framebuffer and turns depth writes on, so the clear reaches the screen
    // and its depth too.
    Finish();
    glClearColor(color.x, color.y, color.z, color.w);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

bool GlBackend::ReadFrame(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    // The whole window, letterbox bars included.
    width = static_cast<int>(Screen::Drawable().x);
    height = static_cast<int>(Screen::Drawable().y);
    rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    GlCheck("frame read-back");
    return true;
}

}  // namespace engine::detail
