#pragma once
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/testing/TestApp.h"
#include "game/Kelmor_Game/Gameplay/ArrowmanData.h"
#include "game/Kelmor_Game/UI/HitMarks.h"
#include "game/Kelmor_Game/UI/KillCounter.h"
#include "game/Template/Managers/LevelManager.h"

namespace hitmarks {

/// A shipped level in its battle, with the marks of its level canvas and arrows that strike
/// where a test puts them.
class BattleMarks : public ::testing::Test {
protected:
    BattleMarks();

    /// Loads `name` and starts its battle as the start button does.
    void StartBattle(const char* name);
    /// The enemy crew's archer `i`.
    Kelmor_Game::Gameplay::ArrowmanData& Enemy(size_t i = 0) const;
    /// A player's arrow striking `target` in the head or the body.
    void Strike(Kelmor_Game::Gameplay::ArrowmanData& target, bool atHead);
    static engine::Collider& Part(Kelmor_Game::Gameplay::ArrowmanData& archer, bool head);

    engine::TestApp app;
    Template::Managers::LevelManager* level = nullptr;
    Kelmor_Game::UI::HitMarks* marks = nullptr;
    Kelmor_Game::UI::KillCounter* counter = nullptr;
};

}  // namespace hitmarks
