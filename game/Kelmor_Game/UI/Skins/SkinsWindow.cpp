#include "game/Kelmor_Game/UI/Skins/SkinsWindow.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/routine/Routines.h"
#include "engine/routine/Waits.h"
#include "game/Template/Managers/GameManager.h"

namespace Kelmor_Game::UI::Skins {

using Template::Managers::GameManager;

namespace {

// The level's shadows reach this far; the skins view may change it.
constexpr int LevelShadowLength = 40;
// The fade ends once the fog's start is this close to the goal.
constexpr float CloseEnough = 0.5f;

engine::Light* Sun() {
    GameManager* game = GameManager::Instance();
    return game ? game->directionalLight.Get() : nullptr;
}

void SetLightAndShadows(const Env::FogOptions& fog) {
    engine::QualitySettings::SetShadowDistance(static_cast<float>(fog.shadowLength));
    if (engine::Light* sun = Sun()) sun->GetTransform().SetLocalEulerAngles(fog.lightRot);
}

}  // namespace

void SkinsWindow::Start() {
    Manager();
}

BastionSkinsManager* SkinsWindow::Manager() {
    if (!manager) manager = BastionSkinsManager::Instance();
    return manager.Get();
}

void SkinsWindow::ChangeSkin(int skinID) {
    if (BastionSkinsManager* skins = Manager()) skins->SetSkin(skinID);
}

Env::FogOptions SkinsWindow::CurrentLook() {
    Env::FogOptions look;
    look.color = engine::RenderSettings::FogColor();
    look.min = engine::RenderSettings::FogStartDistance();
    look.max = engine::RenderSettings::FogEndDistance();
    if (const engine::Light* sun = Sun()) look.lightRot = sun->GetTransform().LocalEulerAngles();
    look.shadowLength = LevelShadowLength;
    return look;
}

void SkinsWindow::ActiveMain(bool camera) {
    if (!startFogData) startFogData = CurrentLook();
    engine::Routines::Stop(fade);
    if (camera) {
        SetData(*startFogData);
    } else {
        SmoothAddFog(skinsData);
    }
    if (engine::Camera* battle = GameManager::Camera()) battle->SetEnabled(camera);
}

void SkinsWindow::ResetPosToPlayer(engine::Transform& obj) {
    obj.SetParent(nullptr);
    const BastionSkinsManager* skins = Manager();
    const engine::Vector3 bastion = skins ? skins->GetTransform().Position() : engine::Vector3(0.0f);
    obj.SetPosition(bastion + engine::Vector3(0.0f, 0.0f, centerOffcet));
}

void SkinsWindow::SetData(const Env::FogOptions& fog) {
    engine::RenderSettings::SetFogColor(fog.color);
    engine::RenderSettings::SetFogStartDistance(fog.min);
    engine::RenderSettings::SetFogEndDistance(fog.max);
    SetLightAndShadows(fog);
}

void SkinsWindow::SmoothAddFog(const Env::FogOptions& fog) {
    SetLightAndShadows(fog);
    engine::Routines::Stop(fade);
    fade = engine::Routines::Start(*this, FadeFog(fog));
}

engine::Routine SkinsWindow::FadeFog(Env::FogOptions fog) {
    while (std::abs(engine::RenderSettings::FogStartDistance() - fog.min) > CloseEnough) {
        const float step = engine::Time::DeltaTime();
        engine::RenderSettings::SetFogColor(glm::mix(engine::RenderSettings::FogColor(), fog.color, step));
        engine::RenderSettings::SetFogStartDistance(
            glm::mix(engine::RenderSettings::FogStartDistance(), fog.min, step));
        engine::RenderSettings::SetFogEndDistance(glm::mix(engine::RenderSettings::FogEndDistance(), fog.max, step));
        co_await engine::NextFrame();
    }
}

}  // namespace Kelmor_Game::UI::Skins
