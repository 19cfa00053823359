/*
 * Keeps lights registered with the renderer while enabled; Main takes the front of the renderer's
 * light list.
 */
#include "engine/render/Light.h"

#include "engine/render/Renderer.h"

namespace engine {

Light* Light::Main() {
    const auto& lights = Renderer::Get().World().lights;
    return lights.empty() ? nullptr : lights.front();
}

void Light::OnEnable() {
    Renderer::Get().Register(*this);
}

void Light::OnDisable() {
    Renderer::Get().Unregister(*this);
}

}  // namespace engine
