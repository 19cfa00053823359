/*
 * Pushes one environment's look into the global render settings, the scene's sun and the camera.
 * Fog, shadow distance and sun angles are overwritten by each Init, while an unset optional leaves
 * the current value alone.
 */
#include "game/Kelmor_Game/Env/EnviromentOptions.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "game/Template/Managers/GameManager.h"

namespace Kelmor_Game::Env {

void EnviromentOptions::Init() {
    const FogOptions& look = enviromentSittings;
    engine::RenderSettings::SetFog(true);
    engine::RenderSettings::SetFogColor(look.color);
    engine::RenderSettings::SetFogStartDistance(look.min);
    engine::RenderSettings::SetFogEndDistance(look.max);
    engine::QualitySettings::SetShadowDistance(static_cast<float>(look.shadowLength));
    if (ambientLight) engine::RenderSettings::SetAmbientLight(*ambientLight);
    Template::Managers::GameManager* manager = Template::Managers::GameManager::Instance();
    // Without a game manager or a sun the light settings are skipped, and the camera is still
    // handled.
    if (engine::Light* sun = manager ? manager->directionalLight.Get() : nullptr) {
        sun->GetTransform().SetLocalEulerAngles(look.lightRot);
        if (lightColor) sun->color = *lightColor;
        if (lightIntensity) sun->intensity = *lightIntensity;
    }
    engine::Camera* camera = Template::Managers::GameManager::Camera();
    // The game manager's camera comes first; the engine's main camera is the fallback.
    if (!camera) camera = engine::Camera::Main();
    if (camera && skyColor) camera->backgroundColor = *skyColor;
}

}  // namespace Kelmor_Game::Env
