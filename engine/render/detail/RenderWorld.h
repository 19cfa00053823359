#pragma once
#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {
class Camera;
class Light;
class LineRenderer;
class MeshRenderer;
class ParticleSystem;
class TrailRenderer;
}  // namespace engine

namespace engine::detail {

/// Everything enabled that takes part in drawing, kept by the Renderer.
struct RenderWorld {
    std::vector<MeshRenderer*> meshRenderers;
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<ParticleSystem*> particleSystems;
    std::vector<TrailRenderer*> trails;
    std::vector<LineRenderer*> lines;
    /// Cameras asked to draw once in the next frame, enabled or not.
    std::vector<Handle<Camera>> requested;
    /// Particle systems that exist, on or off: their list keeps room for all of them.
    std::size_t particleSystemsMade = 0;

    /// A particle system was made: room for it is taken now, so switching it on in a
    /// frame (a blast's effects) never grows the list.
    void ParticleSystemMade() {
        ++particleSystemsMade;
        if (particleSystemsMade > particleSystems.capacity())
            particleSystems.reserve(std::max(particleSystemsMade, 2 * particleSystems.capacity()));
    }
    /// A particle system was destroyed; its room is kept for the next one made.
    void ParticleSystemGone() { --particleSystemsMade; }

    template <class T>
    std::vector<T*>& ListOf() {
        if constexpr (std::is_same_v<T, MeshRenderer>)
            return meshRenderers;
        else if constexpr (std::is_same_v<T, Camera>)
            return cameras;
        else if constexpr (std::is_same_v<T, Light>)
            return lights;
        else if constexpr (std::is_same_v<T, ParticleSystem>)
            return particleSystems;
        else if constexpr (std::is_same_v<T, TrailRenderer>)
            return trails;
        else {
            static_assert(std::is_same_v<T, LineRenderer>, "not a drawing component");
            return lines;
        }
    }

    template <class T>
    void Add(T& item) {
        ListOf<T>().push_back(&item);
    }

    // Order does not matter here (draw lists are sorted), so removal swaps in the last.
    template <class T>
    void Remove(T& item) {
        std::vector<T*>& list = ListOf<T>();
        const auto found = std::find(list.begin(), list.end(), &item);
        if (found == list.end()) return;
        *found = list.back();
        list.pop_back();
    }
};

}  // namespace engine::detail
