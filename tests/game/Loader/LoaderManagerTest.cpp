#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Loader/LoaderManager.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelInstanceId.h"
#include "game/Template/Scriptable/SavesDataObjectJson.h"

namespace {

using Loader::LoaderManager;
using Template::Scriptable::Prefs;

/// A start-up scene with only the loader and its bar, and the scenes it may open.
class LoaderManagerTest : public ::testing::Test {
protected:
    LoaderManagerTest() : gameData(std::make_shared<Template::Scriptable::GameDataObject>()) {
        gameData->main.saves = std::make_shared<Template::Scriptable::SavesDataObjectJson>();
        gameData->main.levelList = {"L0", "L1"};
        gameData->bossOptions.levelsCount = {{"L1", "Boss"}, {"L0", "Missing Boss"}};
        engine::SceneRegistry::Register("Startup", [this] {
            engine::RectTransform& bar = engine::RectTransform::Create("Bar");
            auto& loader = engine::GameObject::Create("Loader").AddComponent<LoaderManager>();
            loader.gameData = gameData;
            loader.loadBar = &bar.GetGameObject().AddComponent<engine::Image>();
        });
        for (const char* name : {"L0", "L1", "Boss"})
            engine::SceneRegistry::Register(name, [] { engine::GameObject::Create("Scene Content"); });
    }

    // Uses EXPECT_TRUE because the ASSERT macros can only be used in functions that return void.
    LoaderManager& Start() {
        EXPECT_TRUE(app.Load("Startup"));
        return *engine::GameObject::Find("Loader")->GetComponent<LoaderManager>();
    }
    float Fill(LoaderManager& loader) { return loader.loadBar->fillAmount; }
    std::string Active() { return engine::SceneManager::ActiveScene().Name(); }
    /// Runs until the start-up scene has been replaced (at most `frames` frames).
    void RunUntilSwitched(int frames = 600) {
        // The frame limit turns a load that never finishes into a failed comparison instead of an
        // endless loop.
        for (int i = 0; i < frames && Active() == "Startup"; ++i) app.Step();
    }

    engine::TestApp app;
    std::shared_ptr<Template::Scriptable::GameDataObject> gameData;
};

TEST_F(LoaderManagerTest, TheBarFollowsTheLoadThenEasesOnAndTheSceneSwitchesAt98) {
    LoaderManager& loader = Start();
    // A handle, not a reference: it turns false when the bar is destroyed, which the second loop
    // below tests for.
    const engine::Handle<engine::Image> bar = loader.loadBar;
    app.StepSeconds(0.1f);
    EXPECT_EQ(loader.operation, nullptr) << "the loader waits 0.2 s first";
    app.StepSeconds(0.15f);
    const std::shared_ptr<engine::AsyncOperation> operation = loader.operation;
    ASSERT_NE(operation, nullptr);
    EXPECT_FALSE(operation->allowSceneActivation);
    float last = bar->fillAmount;
    // Up to 0.9 the bar follows the load and may stand still, but must not go back. Beyond that
    // the loader moves it by itself.
    while (operation->Progress() < 0.9f) {
        app.Step();
        EXPECT_GE(bar->fillAmount, last);
        last = bar->fillAmount;
    }
    // The bar shows what it showed when activation was allowed; the scene then goes.
    std::vector<float> fills;
    // The fill is noted before each step, so the last entry is what the loader saw when it allowed
    // activation. A bar starting at 0.9 needs 40 frames: 0.1 x 0.96^40 is just under the 0.02 that
    // is left at 0.98.
    while (!operation->allowSceneActivation && bar) {
        fills.push_back(bar->fillAmount);
        app.Step();
    }
    ASSERT_TRUE(operation->allowSceneActivation);
    // Three values are the least with which the ratio check below, which starts at index 2,
    // compares anything.
    ASSERT_GE(fills.size(), 3u);
    EXPECT_GE(fills.back(), 0.98f) << "activation comes on the first frame at 0.98";
    EXPECT_LT(fills[fills.size() - 2], 0.98f);
    // Each finishing frame closes 2 x 0.02 of the gap to a full bar.
    for (size_t i = 2; i < fills.size(); ++i)
        EXPECT_NEAR(1.0f - fills[i], (1.0f - fills[i - 1]) * 0.96f, 1e-4f) << i;
    RunUntilSwitched();
    EXPECT_EQ(Active(), "L0");
}

TEST_F(LoaderManagerTest, TheStoredLevelChoosesABossBattleOrTheCurrentLevel) {
    struct Case {
        const char* name;
        int lastLevelId;
        int level;
        const char* opens;
    };
    const Case cases[] = {
        {"fresh install", 0, 0, "L0"},
        {"left a level followed by a boss", Template::Managers::LevelInstanceId::Of("L1"), 1, "Boss"},
        {"left a level without a boss", Template::Managers::LevelInstanceId::Of("L1") + 1, 1, "L1"},
        // A start-up screen that waited for a scene that is not there stayed up for ever.
        {"left a level whose boss scene is missing", Template::Managers::LevelInstanceId::Of("L0"), 1, "L1"},
    };
    engine::LogCapture log;  // the missing boss scene is reported
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gameData->main.saves->SetPref(Prefs::LastGameLevelName, c.lastLevelId);
        gameData->main.saves->SetPref(Prefs::Level, c.level);
        Start();
        RunUntilSwitched();
        EXPECT_EQ(Active(), c.opens);
    }
}

TEST_F(LoaderManagerTest, AVeryLongFrameFillsTheBarAndActivatesOnTheNextFrame) {
    LoaderManager& loader = Start();
    app.StepSeconds(0.25f);
    // The loader goes with its scene once activated; keep what the test reads after that.
    const std::shared_ptr<engine::AsyncOperation> operation = loader.operation;
    ASSERT_NE(operation, nullptr);
    while (operation->Progress() < 0.9f) app.Step();
    app.Step();
    // The finishing step closes 2 x 0.5 = 1 of the gap, the whole of it, so a single frame takes
    // the bar to 1.0.
    app.frameSeconds = 0.5f;
    // The cap on a frame's length has to lie above 0.5 s for the long frame to count in full.
    engine::Engine::Current().time.maximumDeltaTime = 1.0f;
    app.Step();
    EXPECT_FLOAT_EQ(Fill(loader), 1.0f);
    // The fill is compared with 0.98 before it is raised, so a bar filled in this frame is only
    // noticed in the next.
    EXPECT_FALSE(operation->allowSceneActivation);
    app.Step();
    EXPECT_TRUE(operation->allowSceneActivation);
}

TEST_F(LoaderManagerTest, WithoutAStoreTheStartUpSceneStaysWithItsBarUnchanged) {
    gameData->main.saves.reset();
    // Starts listening before the scene loads, so the message is caught whenever the loader writes
    // it.
    engine::LogCapture log;
    LoaderManager& loader = Start();
    // A value the loader would not produce by itself, so a single write to the bar would show up
    // at the end.
    loader.loadBar->fillAmount = 0.3f;
    app.StepSeconds(1.0f);
    EXPECT_TRUE(log.Contains("Dorvik: Saves Not Found"));
    EXPECT_EQ(Active(), "Startup");
    EXPECT_FLOAT_EQ(Fill(loader), 0.3f);
}

}  // namespace
