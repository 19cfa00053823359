#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Frustum.h"
#include "engine/render/Material.h"
#include "engine/render/RenderState.h"
#include "engine/render/RenderStats.h"
#include "engine/render/detail/CameraPass.h"
#include "engine/render/detail/RenderWorld.h"

namespace engine {

namespace detail {
class RenderBackend;
}

/// Draws the cameras' views in the Draw phase, cameras with a target texture first,
/// then by depth. Each camera culls the mesh renderers against its view, sorts them by
/// state (transparent ones far to near) and hands them to the back end: with an OpenGL
/// ES context current, the GL back end draws the shadow map, opaque meshes in
/// instanced batches, transparent meshes, then particles, trails and lines; without
/// one, the null back end draws nothing while every component keeps working, and the
/// views are not even planned unless RenderState::planWithoutDrawing asks for it. A frame
/// without a camera on the screen clears it to black. After drawing, framebuffer 0 is
/// bound with the screen's viewport and depth testing, blending and face culling off,
/// so passes registered later in the Draw phase (the UI) start from a known state.
class Renderer final : public EngineSystem {
public:
    explicit Renderer(Engine& engine);
    ~Renderer() override;
    /// The renderer of the current engine.
    static Renderer& Get() { return Engine::Current().System<Renderer>(); }

    void RunPhase(Phase phase) override;

    /// True when frames are really drawn (a GL context was current at the last frame).
    bool Draws() const;
    /// What the last frame cost (culling counts also with the null back end).
    const RenderStats& Stats() const { return stats; }
    /// The engine's drawing settings.
    RenderState& State() { return state; }
    /// Reads the frame drawn last (before it is presented) as RGBA rows, bottom row
    /// first; false, with a logged reason, when nothing was drawn.
    bool ReadFrame(std::vector<std::uint8_t>& rgba, int& width, int& height);

    /// A component starts taking part in drawing (its OnEnable).
    template <class T>
    void Register(T& component) {
        world.Add(component);
    }
    /// A component stops taking part (its OnDisable).
    template <class T>
    void Unregister(T& component) {
        world.Remove(component);
    }
    /// A particle system was made: the renderer keeps room to draw every one that exists.
    void ParticleSystemMade() { world.ParticleSystemMade(); }
    /// A particle system was destroyed.
    void ParticleSystemGone() { world.ParticleSystemGone(); }
    /// Has `camera` draw once in the next frame, even when it is disabled.
    void RequestRender(Camera& camera);
    /// What is enabled for drawing now.
    const detail::RenderWorld& World() const { return world; }

private:
    void ChooseBackend();
    void OrderCameras();
    void PlanPass(Camera& camera);
    /// What decides whether a renderer casts into this camera's shadow map: it lies in the
    /// light's box, and its bounds swept along the light reach the shadowed part of the view.
    struct ShadowCulling {
        Frustum light;
        Frustum slice;
        Vector3 sweep;
    };

    void PlanShadows(const Camera& camera);
    void Collect(MeshRenderer& renderer, const Frustum& view, const ShadowCulling* shadows);
    static bool CastsInto(const Bounds& bounds, const ShadowCulling& shadows);

    detail::RenderWorld world;
    RenderState state;
    RenderStats stats;
    std::unique_ptr<detail::RenderBackend> backend;
    void* context = nullptr;  // the GL context the back end was made for
    std::vector<Camera*> drawOrder;
    detail::CameraPass pass;
    ShadowCulling shadowCulling;
    Material fallbackMaterial;
};

}  // namespace engine
