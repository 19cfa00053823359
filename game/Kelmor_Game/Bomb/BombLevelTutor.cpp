#include "game/Kelmor_Game/Bomb/BombLevelTutor.h"

#include "engine/input/Input.h"
#include "engine/routine/Routines.h"
#include "engine/routine/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/Kelmor_Game/Bomb/BombTutorUI.h"
#include "game/Kelmor_Game/Bomb/BombTutorialAdd.h"
#include "game/Kelmor_Game/Gameplay/Bastion.h"
#include "game/Kelmor_Game/UI/detail/ShowObject.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"

namespace Kelmor_Game::Bomb {

using Template::Managers::GameManager;

namespace {

using Kelmor_Game::UI::detail::SetShown;

}  // namespace

void BombLevelTutor::AddToScene() {
    engine::GameObject& object = engine::GameObject::Create("Bomb Tutorial");
    object.AddComponent<BombTutorialAdd>();
    object.AddComponent<ShootTutorial>();
    object.AddComponent<BombLevelTutor>();
}

void BombLevelTutor::Start() {
    if (!shootTutor) shootTutor = GetComponent<ShootTutorial>();
    BombTutorUI::Build(*this);
    SetShown(bombButton, true);
    if (engine::GameObject* arrow = arrowButton.Get()) {
        if (auto* button = arrow->GetComponent<engine::Button>()) button->SetInteractable(false);
    }
    if (ShootTutorial* shooting = shootTutor.Get()) shooting->SetEnabled(false);
    if (engine::Button* fight = startButton.Get()) fight->onClick.AddListener([this] { OnFight(); });
    if (engine::Button* bomb = bombBtn.Get())
        bombListener = bomb->onClick.AddListener([this] { BombClick(); });
}

void BombLevelTutor::OnFight() {
    Fade(true);
    ShowHand(false);
    SetShown(tutor, true);
}

void BombLevelTutor::BombClick() {
    SetShown(tutor, false);
    SetShown(bombButton, false);
    Fade(false);
    engine::Routines::Start(*this, WaitForTheShot());
}

void BombLevelTutor::ShowBombPanel() {
    SetShown(bombButton, true);
}

void BombLevelTutor::Fade(bool dark) {
    engine::Image* screen = fader.Get();
    if (!screen) return;
    // While dark it takes every touch but the bomb button's, which sits above it.
    screen->raycastTarget = dark;
    engine::Tweens::Kill(*screen);
    engine::UiTweens::Fade(*screen, dark ? FadedAlpha : 0.0f, FadeSeconds);
}

void BombLevelTutor::ShowHand(bool shown) {
    if (ShootTutorial* shooting = shootTutor.Get()) SetShown(shooting->tutor, shown);
}

engine::Routine BombLevelTutor::WaitForTheShot() {
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    if (Template::Managers::LevelManager* level = GameManager::CurrentLevel())
        level->OnChangeTurn +=
            Template::Tweaks::Event<>::Listener::Bind<&BombLevelTutor::ShowBombPanel>(*this);
    while (!engine::Input::GetMouseButton(0)) {
        ShowHand(true);
        Template::Managers::LevelManager* level = GameManager::CurrentLevel();
        if (Gameplay::Bastion* player = level ? level->Player() : nullptr) player->SetLocker(false);
        co_await engine::NextFrame();
    }
    ShowHand(false);
    if (engine::Button* bomb = bombBtn.Get()) bomb->onClick.RemoveListener(bombListener);
}

}  // namespace Kelmor_Game::Bomb
