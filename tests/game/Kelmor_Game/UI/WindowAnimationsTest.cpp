/*
 * Checks how a window panel opens and closes: its scale, its background, its events and the lock
 * it puts on the player's aiming. A helper loads the level, finds a plain panel and writes its
 * events to a journal, so tests can compare both their order and their number. Time is stepped to
 * either side of an animation's end to pin down what happens at once and what waits.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/Kelmor_Game/Gameplay/Player_Bastion.h"
#include "game/Kelmor_Game/UI/WindowAnimations.h"
#include "tests/game/Analytics/ServiceScene.h"

namespace {

using Kelmor_Game::UI::WindowAnimations;

class WindowAnimationsTest : public servicetest::ServiceScene {
protected:
    /// The level's no-connection panel: a plain WindowAnimations panel.
    WindowAnimations& Panel() {
        LoadLevel();
        engine::GameObject* object = nullptr;
        // Walks the whole object list because the panel starts out inactive. The level must
        // contain it, as the result is used without a check.
        for (const auto& candidate : engine::Engine::Current().Objects())
            if (candidate->Name() == "No Connection Window") object = candidate.get();
        WindowAnimations& window = *object->GetComponent<WindowAnimations>();
        window.OnShow.AddListener([this] { journal.push_back("OnShow"); });
        window.OnShowed.AddListener([this] { journal.push_back("OnShowed"); });
        window.OnHide.AddListener([this] { journal.push_back("OnHide"); });
        return window;
    }
    std::vector<std::string> journal;
};

TEST_F(WindowAnimationsTest, AClosedPanelIsInvisibleAndLetsTouchesThrough) {
    WindowAnimations& window = Panel();
    EXPECT_FALSE(window.isShowed);
    EXPECT_FLOAT_EQ(window.background->color.w, 0.0f);
    EXPECT_FALSE(window.background->raycastTarget);
    EXPECT_FLOAT_EQ(window.window->LocalScale().x, 0.0f);
}

TEST_F(WindowAnimationsTest, ShowingLocksAimingAndFiresItsEventsOnce) {
    WindowAnimations& window = Panel();
    window.ShowWindow();
    // The second call finds the panel already opening and must not fire OnShow again or start the
    // animation over.
    window.ShowWindow();
    EXPECT_TRUE(window.isShowed);
    EXPECT_TRUE(window.GetGameObject().ActiveSelf());
    EXPECT_TRUE(PlayerBastion().Locker());
    EXPECT_TRUE(window.background->raycastTarget);
    // The two steps bracket the end of the opening animation: OnShowed is still missing at 0.45 s
    // and there at 0.55 s.
    app.StepSeconds(0.45f);
    EXPECT_EQ(journal, std::vector<std::string>{"OnShow"});
    app.StepSeconds(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"OnShow", "OnShowed"}));
    EXPECT_FLOAT_EQ(window.window->LocalScale().x, 1.0f);
    EXPECT_NEAR(window.background->color.w, window.alpha, 1e-4f);
}

TEST_F(WindowAnimationsTest, HidingReleasesTheLockOnlyWhenAskedAndAfterTheAnimation) {
    for (const bool unblock : {true, false}) {
        SCOPED_TRACE(unblock ? "unblock" : "keep the lock");
        WindowAnimations& window = Panel();
        window.ShowWindow();
        app.StepSeconds(0.6f);
        window.HideWindow(unblock);
        // Touches pass through as soon as hiding starts, while the aiming lock stays until the
        // animation ends, between 0.3 and 0.45 s.
        EXPECT_FALSE(window.background->raycastTarget);
        app.StepSeconds(0.3f);
        EXPECT_TRUE(window.isShowed) << "open until the animation has finished";
        EXPECT_TRUE(PlayerBastion().Locker());
        app.StepSeconds(0.15f);
        EXPECT_FALSE(window.isShowed);
        EXPECT_FALSE(window.GetGameObject().ActiveSelf());
        EXPECT_EQ(PlayerBastion().Locker(), !unblock);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "OnHide"), 1);
        // The journal belongs to the fixture and not to the panel, so the first pass's OnHide
        // would be counted again in the second.
        journal.clear();
    }
}

TEST_F(WindowAnimationsTest, AHideBeforeOnShowedCancelsItAndAHiddenPanelIgnoresHides) {
    WindowAnimations& window = Panel();
    // Hiding a panel that was never shown does nothing, not even an OnHide.
    window.HideWindow(true);
    EXPECT_TRUE(journal.empty());
    window.ShowWindow();
    app.StepSeconds(0.2f);
    window.HideWindow(true);
    // Waits well past the moment when OnShowed was due, to prove that the hide cancelled it and
    // did not just come first.
    app.StepSeconds(1.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"OnShow", "OnHide"}));
    window.ShowWindow();
    app.StepSeconds(0.6f);
    EXPECT_EQ(journal.back(), "OnShowed") << "a panel opens again after it has closed";
}

}  // namespace

namespace {

TEST_F(WindowAnimationsTest, ClosingThePrivacyPanelForgetsThePressThatClosedIt) {
    // Replaces the fixture's level with one whose player is a real Player_Bastion. The static_cast
    // below is valid only because of this.
    engine::SceneRegistry::Register("L0", [this] {
        auto& manager =
            engine::GameObject::Create("Game Manager").AddComponent<Template::Managers::GameManager>();
        manager.GameDataAsset = gameData;
        auto& level =
            engine::GameObject::Create("Level Manager").AddComponent<Template::Managers::LevelManager>();
        level.player = &engine::GameObject::Create("Player Bastion")
                            .AddComponent<Kelmor_Game::Gameplay::Player_Bastion>();
        engine::GameObject::Create("Initer").AddComponent<Template::Managers::Initer>();
    });
    LoadLevel();
    auto& player = static_cast<Kelmor_Game::Gameplay::Player_Bastion&>(PlayerBastion());
    Privacy()->ShowWindow();
    app.StepSeconds(0.6f);
    // Acts as the press on the close button, which the player must not still hold once the lock is
    // released.
    player.cliked = true;
    Privacy()->HideWindow(true);
    app.StepSeconds(0.45f);
    EXPECT_FALSE(Privacy()->isShowed);
    app.Step();
    EXPECT_FALSE(player.cliked);
    EXPECT_FALSE(player.Locker());
}

}  // namespace
