#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestApp.h"
#include "tests/engine/core/HookRecorder.h"

using engine::GameObject;
using engine::SceneManager;
using engine::SceneRegistry;
using enginetest::HookRecorder;
using Journal = std::vector<std::string>;

namespace {

class SceneLoadTest : public ::testing::Test {
protected:
    SceneLoadTest() {
        for (const char* name : {"First", "Second"}) {
            SceneRegistry::Register(name, [this, name] {
                auto& recorder = GameObject::Create(name).AddComponent<HookRecorder>(journal, name);
                recorder.recordFrames = false;
            });
        }
    }

    // Declared before the app and so destroyed after it: hooks that run while the app shuts down
    // still have a journal to write to.
    Journal journal;
    engine::TestApp app;
};

}  // namespace

TEST_F(SceneLoadTest, LoadingReplacesTheSceneWithHooksInOrder) {
    ASSERT_TRUE(SceneManager::LoadScene("First"));
    EXPECT_TRUE(journal.empty()) << "the load waits for the end of the frame";
    app.Step();
    EXPECT_EQ(journal, (Journal{"First:Awake", "First:OnEnable"}));
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "First");
    journal.clear();

    // A handle, not a reference, because it is tested after the object has been destroyed.
    engine::Handle<GameObject> old = GameObject::Find("First");
    SceneManager::LoadScene("Second");
    app.Step();
    // The first scene was loaded at the end of the previous frame, so its Start falls in this one.
    // Only then does the switch tear it down, and the new scene wakes after the old one is
    // destroyed.
    EXPECT_EQ(journal, (Journal{"First:Start", "First:OnDisable", "First:OnDestroy", "Second:Awake",
                                "Second:OnEnable"}));
    EXPECT_FALSE(old) << "objects of an unloaded scene read as empty";
    // The index follows the order of registration, counted from 0.
    EXPECT_EQ(SceneManager::ActiveScene().BuildIndex(), 1);
}

TEST_F(SceneLoadTest, TheFrameThatSwitchesScenesDrawsNothingAndTheNextDrawsTheStartedScene) {
    // An ordinary frame first, to show that frames are drawn when no switch takes place.
    app.Step();
    EXPECT_TRUE(app.GetEngine().FrameDrawn());
    SceneManager::LoadScene("First");
    app.Step();
    EXPECT_FALSE(app.GetEngine().FrameDrawn()) << "the new scene has not started: no picture of it yet";
    journal.clear();
    app.Step();
    EXPECT_EQ(journal, (Journal{"First:Start"}));
    EXPECT_TRUE(app.GetEngine().FrameDrawn());
}

TEST_F(SceneLoadTest, KeptObjectsSurviveAndReloadRebuilds) {
    GameObject& keeper = GameObject::Create("keeper");
    engine::DontDestroyOnLoad(keeper);
    SceneManager::LoadScene("First");
    app.Step();
    SceneManager::ReloadActiveScene();
    app.Step();
    EXPECT_NE(GameObject::Find("keeper"), nullptr);
    // The load and the reload each wake one object, but only the first has been destroyed; the
    // second is still alive in the active scene.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "First:Awake"), 2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "First:OnDestroy"), 1);
}

TEST_F(SceneLoadTest, UnknownSceneIsReportedAndNothingChanges) {
    engine::LogCapture log;
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(log.Contains("'Nowhere' is not in the scene list"));
    // A step is needed because loads take effect at the end of a frame; a wrongly queued one would
    // show only now.
    app.Step();
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "Untitled");
}

TEST(SceneBackgroundLoad, ProgressHoldsAtNineTenthsUntilActivationIsAllowed) {
    std::atomic<bool> release{false};
    Journal journal;
    engine::TestApp app;
    SceneRegistry::Register(
        "Slow", [&journal] { GameObject::Create("slow").AddComponent<HookRecorder>(journal, "slow"); },
        [&release](std::atomic<float>& progress) {
            progress = 0.5f;
            while (!release) std::this_thread::yield();
        });
    auto load = SceneManager::LoadSceneAsync("Slow");
    ASSERT_TRUE(load);
    load->allowSceneActivation = false;
    // The worker may start late on a busy machine: wait for it by condition, not by count.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (load->Progress() < 0.4f && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    app.Step();
    EXPECT_FLOAT_EQ(load->Progress(), 0.4f) << "preparing fills the bar up to 0.8";
    EXPECT_FALSE(load->IsDone());

    release = true;
    while (load->Progress() < 0.9f && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        app.Step();
    }
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    app.Step(5);
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f) << "held while activation is not allowed";
    EXPECT_TRUE(journal.empty()) << "the loaded scene sleeps";
    EXPECT_NE(SceneManager::ActiveScene().Name(), "Slow");

    load->allowSceneActivation = true;
    app.Step();
    EXPECT_TRUE(load->IsDone());
    EXPECT_FLOAT_EQ(load->Progress(), 1.0f);
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "Slow");
    EXPECT_EQ(journal.front(), "slow:Awake");
}
