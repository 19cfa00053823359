/*
 * Reads and writes the fog and ambient fields of the current engine's RenderState, which the
 * renderer passes to the back end for each camera it draws. Values are stored as given, without
 * clamping or comparing the two fog distances.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/Renderer.h"

namespace engine {

namespace {
// Looked up on each call, so the settings follow whichever engine is current.
RenderState& State() {
    return Renderer::Get().State();
}
}  // namespace

bool RenderSettings::Fog() {
    return State().fog;
}
void RenderSettings::SetFog(bool enabled) {
    State().fog = enabled;
}
Color RenderSettings::FogColor() {
    return State().fogColor;
}
void RenderSettings::SetFogColor(const Color& color) {
    State().fogColor = color;
}
float RenderSettings::FogStartDistance() {
    return State().fogStartDistance;
}
void RenderSettings::SetFogStartDistance(float distance) {
    State().fogStartDistance = distance;
}
float RenderSettings::FogEndDistance() {
    return State().fogEndDistance;
}
void RenderSettings::SetFogEndDistance(float distance) {
    State().fogEndDistance = distance;
}
Color RenderSettings::AmbientLight() {
    return State().ambientLight;
}
void RenderSettings::SetAmbientLight(const Color& color) {
    State().ambientLight = color;
}

}  // namespace engine
