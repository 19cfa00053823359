#include "game/Kelmor_Game/UI/UIButtons.h"

#include "engine/routine/Routines.h"
#include "engine/routine/Waits.h"
#include "game/Kelmor_Game/Bomb/BombAdder.h"
#include "game/Kelmor_Game/Gameplay/BulletSelector.h"
#include "game/Kelmor_Game/Gameplay/SelectedBullet.h"
#include "game/Kelmor_Game/Merger.h"
#include "game/Kelmor_Game/SaveLoad.h"
#include "game/Template/Managers/CameraFollow.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"

namespace Kelmor_Game::UI {

using Template::CameraFollow;
using Template::Managers::GameManager;
using Template::Managers::LevelManager;

void UIButtons::StartGame() {
    if (CameraFollow* follow = CameraFollow::Instance()) follow->SetMode(CameraFollow::CameraMode::Player);
    if (Merger* board = Merger::Instance()) {
        board->SetEnabled(false);
        // The merge hint belongs to the board; the battlefield must not show it.
        board->HideTutorial();
    }
    LevelManager* level = GameManager::CurrentLevel();
    if (!level) return;
    level->InitMans();
    engine::Routines::Start(*this, AllowAimingNextFrame());
}

// The level is looked up again after the wait, because the one seen by StartGame may have gone by
// then.
engine::Routine UIButtons::AllowAimingNextFrame() {
    co_await engine::NextFrame();
    if (LevelManager* level = GameManager::CurrentLevel()) level->gameStage = LevelManager::GameStage::Game;
}

void UIButtons::ChangeSelection(int i) {
    const CameraFollow* follow = CameraFollow::Instance();
    const LevelManager* level = GameManager::CurrentLevel();
    if (!follow || !level || follow->GetMode() != CameraFollow::CameraMode::Player) return;
    if (level->turn != LevelManager::Turn::Player || !level->Player()) return;
    auto* selector = level->Player()->GetComponent<BulletSelector>();
    // Both buttons pick the bomb; without one ready there is nothing to pick.
    if (!selector || Bomb::BombAdder::BombsCount() <= 0) return;
    constexpr int Bomb = SelectedBullet::BombID;
    if (i == 1) selector->SetBullet(selector->GetBullet() == Bomb ? 0 : Bomb);
    if (i == 0) selector->SetBullet(Bomb);
}

void UIButtons::SaveUnits() {
    if (SaveLoad* army = SaveLoad::Instance()) army->Save();
}

}  // namespace Kelmor_Game::UI
