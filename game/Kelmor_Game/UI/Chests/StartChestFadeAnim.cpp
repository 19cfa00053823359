#include "game/Kelmor_Game/UI/Chests/StartChestFadeAnim.h"

#include "engine/render/Camera.h"
#include "engine/routine/Routines.h"
#include "engine/routine/Waits.h"
#include "engine/ui/UiTweens.h"
#include "game/Kelmor_Game/Gameplay/Bastion.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"

namespace Kelmor_Game::UI::Chests {

using Template::Managers::GameManager;

void StartChestFadeAnim::Awake() {
    for (const engine::Handle<engine::GameObject>& shown : objectsToActive)
        if (engine::GameObject* object = shown.Get()) object->SetActive(false);
}

void StartChestFadeAnim::Start() {
    if (const Template::Managers::LevelManager* level = GameManager::CurrentLevel())
        if (Gameplay::Bastion* player = level->Player()) player->SetLocker(true);
    if (engine::Image* black = fade.Get()) {
        black->GetGameObject().SetActive(true);
        black->raycastTarget = true;
        engine::Color clear = black->color;
        clear.w = 0.0f;
        black->color = clear;
        engine::UiTweens::Fade(*black, 1.0f, fadeSeconds).SetLink(black->GetGameObject());
    }
    engine::Routines::Start(*this, Pass());
}

engine::Routine StartChestFadeAnim::Pass() {
    co_await engine::WaitForSeconds(fadeSeconds);
    if (Env::EnviromentOptions* look = options.Get()) look->Init();
    if (engine::Camera* battle = GameManager::Camera()) battle->SetEnabled(false);
    for (const engine::Handle<engine::GameObject>& shown : objectsToActive)
        if (engine::GameObject* object = shown.Get()) object->SetActive(true);
    for (const engine::Handle<engine::GameObject>& hidden : objectsToDisable)
        if (engine::GameObject* object = hidden.Get()) object->SetActive(false);
    if (engine::Image* black = fade.Get())
        engine::UiTweens::Fade(*black, 0.0f, fadeSeconds).SetLink(black->GetGameObject());
    co_await engine::WaitForSeconds(fadeSeconds);
    if (engine::Image* black = fade.Get()) black->raycastTarget = false;
}

}  // namespace Kelmor_Game::UI::Chests
