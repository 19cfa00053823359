#include "engine/render/Renderer.h"

#include <SDL2/SDL_video.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Colors.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "engine/render/detail/GlBackend.h"
#include "engine/render/detail/NullBackend.h"
#include "engine/render/detail/ShadowFit.h"

namespace engine {

namespace {
// How far behind the visible slice (towards the light) shadow casters are still drawn.
constexpr float ShadowReachBack = 60.0f;

// Strict ordering for std::sort: a texture camera at depth 5 still goes before a screen camera at
// depth 0, and depth decides only within the same group.
bool DrawsFirst(const Camera* a, const Camera* b) {
    // Pictures cameras draw into must be ready before the cameras that show them.
    const bool aTexture = a->targetTexture != nullptr;
    const bool bTexture = b->targetTexture != nullptr;
    if (aTexture != bTexture) return aTexture;
    return a->depth < b->depth;
}
}  // namespace

Renderer::Renderer(Engine& engine) {
    engine.RunInPhase(Phase::Draw, *this);
    // Done here as well as each frame, so Draws() and ReadFrame() have a back end to call before
    // the first frame.
    ChooseBackend();
}

// Defined here because the header only forward-declares RenderBackend, and unique_ptr needs the
// full type to delete it.
Renderer::~Renderer() = default;

void Renderer::ChooseBackend() {
    // The window may open (or close) after the engine exists, so this is checked each frame.
    void* current = SDL_GL_GetCurrentContext();
    if (backend && current == context) return;
    context = current;
    if (current) {
        backend = std::make_unique<detail::GlBackend>();
        spdlog::debug("Renderer: drawing with OpenGL ES");
    } else {
        backend = std::make_unique<detail::NullBackend>();
    }
}

void Renderer::RunPhase(Phase /*phase*/) {
    ChooseBackend();
    stats = {};
    if (!Engine::Current().FrameDrawn()) return;
    if (!backend->Draws() && !state.planWithoutDrawing) {
        // Nothing reads a plan that no one draws; what game code asks of cameras and
        // renderers is worked out when it asks.
        world.requested.clear();
        return;
    }
    OrderCameras();
    // Without a camera on the screen the last frame would show through what draws next (the UI).
    const bool screenCamera = std::any_of(drawOrder.begin(), drawOrder.end(), [](const Camera* camera) {
        return camera->targetTexture == nullptr && camera->clearFlags == CameraClearFlags::SolidColor;
    });
    // The letterbox bars of a wide window are cleared dark; cameras clear only the picture.
    const bool letterboxed = Screen::Origin() != Vector2(0.0f);
    if (!screenCamera || letterboxed) backend->ClearScreen(Colors::Black);
    for (Camera* camera : drawOrder) {
        PlanPass(*camera);
        backend->DrawCamera(pass, world, state, stats);
        ++stats.cameras;
    }
    world.requested.clear();
}

void Renderer::OrderCameras() {
    drawOrder.assign(world.cameras.begin(), world.cameras.end());
    for (const Handle<Camera>& handle : world.requested) {
        Camera* camera = handle.Get();
        // Skips handles that no longer resolve, and keeps a camera that is both enabled and
        // requested, or requested twice, from drawing twice.
        if (camera && std::find(drawOrder.begin(), drawOrder.end(), camera) == drawOrder.end()) {
            drawOrder.push_back(camera);
        }
    }
    std::sort(drawOrder.begin(), drawOrder.end(), DrawsFirst);
}

void Renderer::PlanPass(Camera& camera) {
    pass.Clear();
    pass.camera = &camera;
    pass.target = camera.targetTexture.get();
    pass.width = camera.PixelWidth();
    pass.height = camera.PixelHeight();
    pass.view = camera.WorldToCameraMatrix();
    pass.projection = camera.ProjectionMatrix();
    const Matrix4 toWorld = camera.CameraToWorldMatrix();
    // Columns of the camera-to-world matrix: 3 is the position, 0 and 1 are the right and up axes.
    pass.position = Vector3(toWorld[3]);
    pass.right = Vector3(toWorld[0]);
    pass.up = Vector3(toWorld[1]);
    // Must follow the view matrix, which it reads, and precede Collect, which depends on
    // pass.shadows and shadowCulling.
    PlanShadows(camera);

    const Frustum view = Frustum::FromMatrix(pass.projection * pass.view);
    for (MeshRenderer* renderer : world.meshRenderers) {
        // Layer n is bit n of the mask: a mask of 5 shows layers 0 and 2.
        if ((camera.cullingMask & (1u << renderer->GetGameObject().Layer())) == 0) continue;
        // Null when this pass has no shadows, since shadowCulling may then still hold an earlier
        // camera's values.
        Collect(*renderer, view, pass.shadows ? &shadowCulling : nullptr);
    }
    std::sort(pass.opaque.begin(), pass.opaque.end(), detail::OpaqueOrder);
    std::sort(pass.transparent.begin(), pass.transparent.end(), detail::TransparentOrder);
    std::sort(pass.casters.begin(), pass.casters.end(), detail::OpaqueOrder);
}

void Renderer::PlanShadows(const Camera& camera) {
    const Light* light = Light::Main();
    const QualityLevel& quality = QualitySettings::Current();
    // Shadows never reach past the far plane: 60 with a far plane of 40 gives 40. A result at or
    // before the near plane leaves no slice to shadow, so shadows are off for this camera.
    const float distance = std::min(state.shadowDistance, camera.farClipPlane);
    pass.shadows =
        light && light->shadows != LightShadows::None && quality.shadows && distance > camera.nearClipPlane;
    if (!pass.shadows) return;
    pass.lightViewProjection = detail::FitShadow(camera.CameraToWorldMatrix(), camera.fieldOfView,
                                                 camera.Aspect(), camera.nearClipPlane, distance,
                                                 light->Direction(), quality.shadowMapSize, ShadowReachBack);
    // The camera's view cut off at the shadow distance, so casters whose shadows land only beyond
    // it can be dropped.
    const Matrix4 slice = glm::perspectiveLH_NO(camera.fieldOfView * math::Deg2Rad, camera.Aspect(),
                                                camera.nearClipPlane, distance);
    shadowCulling = {Frustum::FromMatrix(pass.lightViewProjection), Frustum::FromMatrix(slice * pass.view),
                     light->Direction() * ShadowReachBack};
}

bool Renderer::CastsInto(const Bounds& bounds, const ShadowCulling& shadows) {
    if (!shadows.light.Intersects(bounds)) return false;
    // The box around the caster and everywhere its shadow can fall.
    const Vector3 low = glm::min(bounds.Min(), bounds.Min() + shadows.sweep);
    const Vector3 high = glm::max(bounds.Max(), bounds.Max() + shadows.sweep);
    return shadows.slice.Intersects(Bounds::FromMinMax(low, high));
}

void Renderer::Collect(MeshRenderer& renderer, const Frustum& view, const ShadowCulling* shadows) {
    const Mesh* mesh = renderer.MeshToDraw();
    if (!mesh || mesh->TriangleCount() == 0) return;
    const Material* material =
        renderer.SharedMaterial() ? renderer.SharedMaterial().get() : &fallbackMaterial;
    detail::DrawItem item{mesh,
                          material,
                          renderer.GetTransform().LocalToWorldMatrix(),
                          renderer.DrawColor(),
                          renderer.DrawDesaturation(),
                          0.0f};
    const Bounds bounds = renderer.WorldBounds();
    const bool casts = renderer.castShadows && !material->transparent && material->shading != Shading::Unlit;
    if (shadows && casts && CastsInto(bounds, *shadows)) {
        pass.casters.push_back(item);
        ++stats.shadowCasters;
    }
    if (!view.Intersects(bounds)) {
        ++stats.meshesCulled;
        return;
    }
    ++stats.meshesDrawn;
    item.distance = glm::distance(bounds.center, pass.position);
    (material->transparent ? pass.transparent : pass.opaque).push_back(item);
}

bool Renderer::Draws() const {
    return backend->Draws();
}

bool Renderer::ReadFrame(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    return backend->ReadFrame(rgba, width, height);
}

void Renderer::RequestRender(Camera& camera) {
    // Holds a handle, not a pointer, because the camera may be gone before the next drawn frame.
    world.requested.emplace_back(&camera);
}

}  // namespace engine
