#include "engine/render/Renderer.h"

#include <spdlog/spdlog.h>

#include "engine/render/Camera.h"
#include "engine/render/detail/NullBackend.h"

namespace engine {

Renderer::Renderer(Engine& engine) {
    engine.RunInPhase(Phase::Draw, *this);
    ChooseBackend();
}

Renderer::~Renderer() = default;

void Renderer::ChooseBackend() {
    if (!backend) backend = std::make_unique<detail::NullBackend>();
}

void Renderer::RunPhase(Phase /*phase*/) {
    ChooseBackend();
    backend->DrawFrame(world, state, stats);
    world.requested.clear();
}

bool Renderer::Draws() const {
    return backend->Draws();
}

bool Renderer::ReadFrame(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    return backend->ReadFrame(rgba, width, height);
}

void Renderer::RequestRender(Camera& camera) {
    world.requested.emplace_back(&camera);
}

}  // namespace engine
