#pragma once
#include "engine/core/Behaviour.h"
#include "engine/render/RenderTypes.h"

namespace engine {

/// The sun: a directional light shining along its object's forward (+Z), with
/// shadows out to the shadow distance (QualitySettings). The first enabled light
/// lights the scene; the ambient term comes from RenderSettings.
class Light : public Behaviour {
public:
    /// The light's colour and strength (1 is full sunlight), and which shadows it casts.
    Color color{1.0f, 0.96f, 0.88f, 1.0f};
    float intensity = 1.0f;
    LightShadows shadows = LightShadows::Soft;
    /// How dark shadows are, 0 (none) to 1 (no direct light at all).
    float shadowStrength = 0.8f;
    /// World units shadow lookups are pushed along the surface normal, against acne.
    float shadowNormalBias = 0.04f;

    /// The light that lights the scene, or nullptr.
    static Light* Main();
    /// The direction the light travels in (unit length).
    Vector3 Direction() const { return GetTransform().Forward(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
