/*
 * Checks the window that blocks play while there is no connection. Tests set the network state by
 * override, load the level and read the window and the player's aiming lock. The window has no
 * time-out and goes only when a connection is back.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/Kelmor_Game/UI/WindowAnimations.h"
#include "tests/game/Analytics/ServiceScene.h"

namespace {

class InternetChekerTest : public servicetest::ServiceScene {
protected:
    /// The level canvas's no-connection window (found while inactive too).
    Kelmor_Game::UI::WindowAnimations* Window() {
        // Searches the object list, so that a missing window (null) can be told from one that is
        // merely inactive.
        for (const auto& object : engine::Engine::Current().Objects())
            if (object->Name() == "No Connection Window")
                return object->GetComponent<Kelmor_Game::UI::WindowAnimations>();
        return nullptr;
    }
};

TEST_F(InternetChekerTest, StartingWithoutAConnectionBlocksUntilOneIsBack) {
    // Set before the level loads, because the state at the start is what is tested.
    engine::Network::SetOverride(engine::NetworkReachability::NotReachable);
    LoadLevel();
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(Window()->isShowed);
    EXPECT_TRUE(PlayerBastion().Locker());
    app.StepSeconds(5.0f);
    EXPECT_TRUE(Window()->isShowed) << "no time-out";
    engine::Network::SetOverride(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    app.Step();
    EXPECT_FALSE(Window()->background->raycastTarget) << "hiding starts on the next frame";
    // Covers the hiding animation; the lock is released only at its end.
    app.StepSeconds(0.5f);
    EXPECT_FALSE(Window()->isShowed);
    EXPECT_FALSE(PlayerBastion().Locker());
}

TEST_F(InternetChekerTest, StartingWithAConnectionNeverShowsTheWindow) {
    for (const auto reachability : {engine::NetworkReachability::ReachableViaLocalAreaNetwork,
                                    engine::NetworkReachability::ReachableViaCarrierDataNetwork}) {
        engine::Network::SetOverride(reachability);
        LoadLevel();
        app.Step(3);
        ASSERT_NE(Window(), nullptr);
        EXPECT_FALSE(Window()->isShowed);
        EXPECT_FALSE(PlayerBastion().Locker());
    }
}

}  // namespace
