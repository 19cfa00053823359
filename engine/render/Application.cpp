/*
 * Reads and writes the frame rate directly in the shared renderer's state, without checking or
 * clamping it.
 */
#include "engine/render/Application.h"

#include "engine/render/Renderer.h"

namespace engine {

int Application::TargetFrameRate() {
    return Renderer::Get().State().targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    Renderer::Get().State().targetFrameRate = framesPerSecond;
}

}  // namespace engine
