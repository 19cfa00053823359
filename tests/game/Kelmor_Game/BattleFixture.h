#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/testing/TestApp.h"
#include "game/Kelmor_Game/ArrowsRemovePool.h"
#include "game/Kelmor_Game/BastionMans.h"
#include "game/Kelmor_Game/CameraShake.h"
#include "game/Kelmor_Game/Gameplay/Arrowman.h"
#include "game/Kelmor_Game/Gameplay/ArrowmanData.h"
#include "game/Kelmor_Game/Gameplay/ArrowsPool.h"
#include "game/Kelmor_Game/Gameplay/Enemy_Bastion.h"
#include "game/Kelmor_Game/Gameplay/Player_Bastion.h"
#include "game/Kelmor_Game/Gameplay/SelectedBullet.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"

namespace battletest {

/// A small battle built in code: a game manager and level, both bastions with crews and
/// previews, the projectile table with the arrow, the pools and a camera shake. Archers are
/// plain boxes with a head, so hits land where a test aims them.
class BattleFixture : public ::testing::Test {
protected:
    BattleFixture();

    /// An archer of `bastion`'s crew standing at `at`.
    Kelmor_Game::Gameplay::ArrowmanData& AddArcher(Kelmor_Game::Gameplay::Bastion& bastion,
                                                   engine::Vector3 at, int health = 3);
    /// Starts the pools and the previews and collects the crews, as the level's start does.
    void StartBattle();
    /// A stored counter of the save.
    int Counter(Template::Scriptable::Prefs key) const;

    engine::TestApp app;
    std::shared_ptr<Template::Scriptable::GameDataObject> gameData;
    Template::Managers::GameManager* manager = nullptr;
    Template::Managers::LevelManager* level = nullptr;
    Kelmor_Game::Gameplay::Player_Bastion* player = nullptr;
    Kelmor_Game::Gameplay::Enemy_Bastion* enemy = nullptr;
    Kelmor_Game::SelectedBullet* bullets = nullptr;
    Kelmor_Game::CameraShake* shake = nullptr;
    Kelmor_Game::Gameplay::ArrowsPool* pool = nullptr;
    Kelmor_Game::ArrowsRemovePool* spent = nullptr;
};

}  // namespace battletest
