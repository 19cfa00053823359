#include "game/Kelmor_Game/Bomb/BombAdder.h"

#include <algorithm>

#include "game/Template/Managers/CameraFollow.h"
#include "game/Template/Managers/GameContext.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"

namespace Kelmor_Game::Bomb {

using Template::Managers::GameContext;
using Template::Managers::GameManager;

engine::Handle<BombAdder> BombAdder::instance;

namespace {

int& Count() {
    return GameContext::Get().bombsCount;
}

}  // namespace

int BombAdder::BombsCount() {
    return Count();
}

void BombAdder::Awake() {
    instance = this;
}

void BombAdder::Init() {
    Count() = 0;
    if (Template::Managers::LevelManager* level = GameManager::CurrentLevel())
        level->OnPlayerTurn += Template::Tweaks::Event<>::Listener::Bind<&BombAdder::Add>(*this);
}

void BombAdder::Add() {
    if (GameManager::GameStage() != Template::Managers::GameStage::Game) return;
    const Template::CameraFollow* camera = Template::CameraFollow::Instance();
    if (camera && camera->GetMode() == Template::CameraFollow::CameraMode::Merge) return;
    time += 1.0f / static_cast<float>(std::max(1, stepsCount));
    // Sums of 1/n in floats can fall a hair short of 1 on the last turn.
    if (time > 1.0f - 1e-4f) time = 1.0f;
    if (time >= 1.0f) AddShot();
}

void BombAdder::AddShot() {
    if (time >= 1.0f && Count() == 0) Count() = 1;
}

void BombAdder::AddBullet() {
    time = 1.0f;
    ++Count();
}

void BombAdder::RemoveBullet() {
    time = 0.0f;
    --Count();
}

}  // namespace Kelmor_Game::Bomb
