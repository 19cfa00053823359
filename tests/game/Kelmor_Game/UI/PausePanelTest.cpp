#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/VirtualInput.h"
#include "game/Kelmor_Game/Gameplay/Player_Bastion.h"
#include "game/Kelmor_Game/UI/PausePanel.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"
#include "tests/game/Kelmor_Game/MergeLevel.h"

namespace {

using engine::KeyCode;
using engine::VirtualInput;
using Kelmor_Game::Gameplay::Player_Bastion;
using Kelmor_Game::UI::PausePanel;
using Template::Managers::GameManager;
using Template::Managers::LevelManager;

/// A level in battle, the player's turn.
class PausePanelTest : public mergetest::MergeLevel {
protected:
    void SetUp() override {
        Open();
        ASSERT_TRUE(app.ClickButton("Start Button"));
        app.StepSeconds(1.0f);
        level = GameManager::CurrentLevel();
        player = level ? dynamic_cast<Player_Bastion*>(level->Player()) : nullptr;
        pause = engine::FindObjectOfType<PausePanel>();
        ASSERT_NE(player, nullptr);
        ASSERT_NE(pause, nullptr);
    }
    void Tap(KeyCode key) {
        VirtualInput::KeyDown(key);
        app.Step();
        VirtualInput::KeyUp(key);
        app.Step();
    }
    bool PanelShown() const { return pause->panel->ActiveInHierarchy(); }

    LevelManager* level = nullptr;
    Player_Bastion* player = nullptr;
    PausePanel* pause = nullptr;
};

TEST_F(PausePanelTest, EscapeMidAimPausesWithoutShootingAndAgainResumesTheBattle) {
    ASSERT_EQ(level->gameStage, LevelManager::GameStage::Game);
    app.Press({300.0f, 600.0f});
    app.Drag({-100.0f, 450.0f}, 20);
    ASSERT_TRUE(player->trajectory->dotsParent->ActiveSelf()) << "aiming";

    Tap(KeyCode::Escape);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_FALSE(player->trajectory->dotsParent->ActiveSelf()) << "the aim is dropped";
    app.Release();
    app.Step(5);
    EXPECT_FALSE(player->IsThrowed) << "lifting the finger under the panel shoots nothing";
    EXPECT_FALSE(engine::Engine::Current().QuitRequested());

    Tap(KeyCode::Escape);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(level->gameStage, LevelManager::GameStage::Game) << "the battle is not lost by the pause";
    app.Press({300.0f, 600.0f});
    app.Drag({-100.0f, 450.0f}, 20);
    app.Release();
    EXPECT_TRUE(player->IsThrowed) << "the battle goes on";
}

TEST_F(PausePanelTest, TheBackButtonPausesResumeGoesOnAndQuitEndsTheGame) {
    Tap(KeyCode::Back);
    ASSERT_TRUE(PanelShown());
    ASSERT_TRUE(app.ClickButton("Resume Button"));
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);

    Tap(KeyCode::Back);
    ASSERT_TRUE(app.ClickButton("Quit Button"));
    EXPECT_TRUE(engine::Engine::Current().QuitRequested());
}

}  // namespace
