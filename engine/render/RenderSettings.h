#pragma once
#include "engine/core/Math.h"

namespace engine {

/// Scene lighting and fog of the current engine.
class RenderSettings {
public:
    /// Linear fog on or off.
    static bool Fog();
    static void SetFog(bool enabled);
    static Color FogColor();
    static void SetFogColor(const Color& color);
    /// Distance from the camera where fog begins.
    static float FogStartDistance();
    static void SetFogStartDistance(float distance);
    /// Distance from the camera where fog hides everything.
    static float FogEndDistance();
    static void SetFogEndDistance(float distance);
    /// Light that reaches every surface, shadowed or not.
    static Color AmbientLight();
    static void SetAmbientLight(const Color& color);
};

}  // namespace engine
