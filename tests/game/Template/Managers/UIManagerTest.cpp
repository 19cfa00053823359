#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/TextLabel.h"
#include "game/Kelmor_Game/SmoothLookAt.h"
#include "game/Localization/LocalizationManager.h"
#include "game/Scenes/LevelCanvasTemplate.h"
#include "game/Template/Managers/CameraFollow.h"
#include "game/Template/Managers/UIManager.h"
#include "tests/game/Template/Managers/SpineScenes.h"

using gametest::CountingBastion;
using Template::CameraFollow;
using Template::Managers::GameManager;
using Template::Managers::LevelManager;
using Template::Managers::UIManager;
using Template::Scriptable::GameDataObject;
using Template::Scriptable::Prefs;

namespace {

/// The spine's levels L0, L1, L2 with the level canvas spawned by their game manager and a
/// base reward of 45 coins.
class UIManagerTest : public gametest::SpineScenes {
public:
    // Public because TEST_F bodies are derived classes, and C++ does not let them form a pointer
    // to a protected member through the base class name.
    void HearEnd() { ++ends; }

protected:
    UIManagerTest() { Scenes::LevelCanvasTemplate::Register(); }
    /// Loads the stored level with its canvas and a battle camera.
    void Open() {
        LoadLevel();
        Level().rewardCoins = 45.0f;
        engine::GameObject& camera = engine::GameObject::Create("Battle Camera");
        follow = &camera.AddComponent<CameraFollow>();
        follow->camera = &camera.AddComponent<engine::Camera>();
        app.Step();
    }
    LevelManager& Level() { return *GameManager::CurrentLevel(); }
    UIManager& Ui() { return *UIManager::Instance(); }
    CountingBastion& PlayerBastion() { return static_cast<CountingBastion&>(*Level().Player()); }
    int Points() { return Store().GetPref(Prefs::Points).AsInt(); }
    int Stored(Prefs key) { return Store().GetPref(key).AsInt(); }
    static bool Shown(const char* name) {
        const engine::GameObject* object = engine::GameObject::Find(name);
        return object && object->ActiveInHierarchy();
    }
    std::string Badge() { return Ui().coinsAdd->GetComponentInChildren<engine::TextLabel>(true)->Text(); }

    CameraFollow* follow = nullptr;
    int ends = 0;
};

}  // namespace

TEST_F(UIManagerTest, TheWinScreenFollowsTwoSecondsAfterTheWinWithTheRewardAndOnlyOnce) {
    Open();
    Ui().OnEnd += Template::Tweaks::Event<>::Listener::BindRaw<&UIManagerTest::HearEnd>(*this);
    EXPECT_FALSE(Shown("Win UI"));
    Ui().Win();
    Ui().Win();
    EXPECT_EQ(ends, 1) << "OnEnd is raised once";
    EXPECT_EQ(GameManager::GameStage(), Template::Managers::GameStage::EndWait);
    EXPECT_FALSE(follow->Enabled()) << "the battle camera stops following";
    app.StepSeconds(1.9f);
    EXPECT_FALSE(Shown("Win UI"));
    app.StepSeconds(0.2f);
    EXPECT_TRUE(Shown("Win UI"));
    EXPECT_TRUE(Shown("Coins Add"));
    EXPECT_EQ(Badge(), "+45<sprite=15>");
    EXPECT_FALSE(Shown("Death UI"));
}

TEST_F(UIManagerTest, DestroyedUnderAnotherLocalizationManagerItLeavesTheFirstOneAlone) {
    using Localization::LocalizationManager;
    engine::GameObject& kept = engine::GameObject::Create("Localization");
    engine::DontDestroyOnLoad(kept);
    LocalizationManager& first = kept.AddComponent<LocalizationManager>();
    Open();
    const size_t listeners = first.OnChangeLanguage.Count();
    engine::GameObject::Create("Other Localization").AddComponent<LocalizationManager>().Init();
    ASSERT_NE(LocalizationManager::Instance(), &first);
    engine::Destroy(Ui());
    app.Step();
    EXPECT_EQ(first.OnChangeLanguage.Count(), listeners - 1) << "the UI manager heard the first manager";
    first.ChangeLang(1);  // would reach the destroyed UI manager
}

TEST_F(UIManagerTest, ALossBooksHalfTheRewardAndKeepsTheWinScreenAway) {
    Open();
    Ui().OnEnd += Template::Tweaks::Event<>::Listener::BindRaw<&UIManagerTest::HearEnd>(*this);
    Ui().Loose();
    EXPECT_FLOAT_EQ(Level().multiply, 0.5f);
    EXPECT_TRUE(Shown("Death UI"));
    EXPECT_EQ(Badge(), "+22<sprite=15>") << "half of 45, truncated";
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(follow->Enabled());
    Ui().Win();
    app.StepSeconds(2.5f);
    EXPECT_FALSE(Shown("Win UI")) << "a result screen already shown blocks the other";
}

TEST_F(UIManagerTest, RestartBooksTheHalvedRewardAndRestartOnlyBooksNothing) {
    struct Case {
        const char* button;
        int added;
    };
    // Both cases run on one store, so the points of the first are still there in the second and
    // only differences are compared.
    for (const Case& c : {Case{"restart", 22}, Case{"restart only", 0}}) {
        SCOPED_TRACE(c.button);
        Open();
        Ui().Loose();
        // Read after Loose, so the 22 coins in the first case are shown to come from Restart and
        // not from the loss itself.
        const int before = Points();
        if (c.added) {
            Ui().Restart();
        } else {
            Ui().RestartOnly();
        }
        app.Step(2);
        EXPECT_EQ(Points() - before, c.added);
        EXPECT_EQ(ActiveScene(), "L0") << "the same level again";
        EXPECT_FALSE(Shown("Death UI"));
    }
}

TEST_F(UIManagerTest, TheNextStepBooksTheResultAndMovesTheProgressOn) {
    struct Case {
        const char* what;
        int level;
        std::vector<std::string> randomLevels;
        bool tutorial;
        std::set<int> nextLevels;
        bool completed;
    };
    const Case cases[] = {
        {"a regular level", 0, {}, false, {1}, false},
        {"the last regular level", 2, {"L0", "L1"}, false, {0, 1}, true},
        {"the last level without random levels", 2, {}, false, {0, 1, 2}, true},
        {"a tutorial keeps the level index", 1, {}, true, {1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Store().SetPref(Prefs::Level, c.level);
        Store().SetPref(Prefs::CompletedLevels, 5);
        Store().SetPref(Prefs::GameCompleted, false);
        Store().SetPref(Prefs::EndedTutorial, std::string("NULL"));
        Store().SetPref(Prefs::TutorialLevelName,
                        c.tutorial ? GameDataObject::TutorTypeName(GameDataObject::TutorType::BombTutorial)
                                   : std::string());
        gameData->main.randomLevelList = c.randomLevels;
        UIManager::lastLevels().clear();
        Open();
        ASSERT_EQ(GameManager::isTutorial(), c.tutorial);
        const int before = Points();
        Ui().OnNextButtonCalculations();
        EXPECT_TRUE(c.nextLevels.contains(Stored(Prefs::Level))) << "next level " << Stored(Prefs::Level);
        EXPECT_EQ(Stored(Prefs::CompletedLevels), 6);
        EXPECT_EQ(Store().GetPref(Prefs::GameCompleted).AsBool(), c.completed);
        EXPECT_EQ(UIManager::lastLevels().size(), c.completed ? 1u : 0u);
        EXPECT_EQ(Points() - before, 45);
        if (c.tutorial) {
            EXPECT_EQ(Store().GetPref(Prefs::TutorialLevelName).AsString(), "");
            const auto ended =
                GameManager::CompletedTutors::FromJson(Store().GetPref(Prefs::EndedTutorial).AsString());
            ASSERT_TRUE(ended.has_value());
            EXPECT_TRUE(ended->Contains("BombTutorial"));
        }
    }
}

TEST_F(UIManagerTest, TheRandomLevelDrawAlwaysEndsAndAvoidsTheStoredAndRecentLevels) {
    struct Case {
        const char* what;
        std::vector<std::string> levels;
        std::vector<std::string> randomLevels;
        std::vector<int> recent;
        int current;
        std::set<int> allowed;
        int played = -1;
    };
    const Case cases[] = {
        {"any random level but the stored one", {"A", "B", "C"}, {"A", "B", "C"}, {}, 1, {0, 2}},
        {"recent draws are skipped", {"A", "B", "C"}, {"A", "B", "C"}, {0}, 1, {2}},
        {"only listed scenes", {"A", "B", "C", "D"}, {"B", "D"}, {}, 0, {1, 3}},
        {"every random level recent: repeat one", {"A", "B", "C"}, {"C"}, {2}, 0, {2}},
        {"no random levels: any other level", {"A", "B", "C"}, {}, {}, 0, {1, 2}},
        {"the only random level is the stored one", {"A", "B"}, {"B"}, {}, 1, {0}},
        {"a single level", {"A"}, {}, {}, 0, {0}},
        // Level16 was won twice in a row: the level just played is the last rule dropped.
        {"the level just won is not replayed", {"A", "B", "C"}, {"B", "C"}, {}, 2, {0}, 1},
        {"not even as the only random level", {"A", "B"}, {"B"}, {}, 0, {0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameDataObject::GDOMain data;
        data.levelList = c.levels;
        data.randomLevelList = c.randomLevels;
        UIManager::lastLevels() = c.recent;
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            engine::Random::InitState(seed);
            EXPECT_TRUE(c.allowed.contains(UIManager::DrawRandomLevel(data, c.current, c.played)));
        }
    }
}

TEST_F(UIManagerTest, TheNextButtonLeavesForTheNextLevel) {
    Open();
    Ui().Win();
    // Past the two-second delay, so the win screen with its button is up.
    app.StepSeconds(2.5f);
    ASSERT_TRUE(app.ClickButton("Next Button"));
    app.Step(2);
    EXPECT_EQ(ActiveScene(), "L1");
    EXPECT_EQ(Stored(Prefs::Level), 1);
    // Booking adds one, so the count already stood at 1 when the level was won, although a fresh
    // store begins at 0.
    EXPECT_EQ(Stored(Prefs::CompletedLevels), 2);
    EXPECT_EQ(Points(), 45);
}

TEST_F(UIManagerTest, TheResultIsBookedOnceWhenTheRatePanelComesBetweenTheNextTaps) {
    // Five completed levels are enough to bring up the rating panel, which does not interrupt the
    // same walk on a fresh store.
    Store().SetPref(Prefs::CompletedLevels, 5);
    Open();
    Ui().Win();
    app.StepSeconds(2.5f);
    ASSERT_TRUE(app.ClickButton("Next Button"));
    app.StepSeconds(0.5f);
    ASSERT_TRUE(Shown("Rate Close")) << "a player past the first levels is asked for a rating";
    ASSERT_TRUE(app.ClickButton("Rate Close"));
    app.StepSeconds(0.5f);
    // The second tap on the same button leaves the level. Booking on both taps would give level 2,
    // seven completed levels and 90 points.
    ASSERT_TRUE(app.ClickButton("Next Button"));
    app.Step(2);
    EXPECT_EQ(ActiveScene(), "L1");
    EXPECT_EQ(Stored(Prefs::Level), 1) << "no level is skipped";
    EXPECT_EQ(Stored(Prefs::CompletedLevels), 6);
    EXPECT_EQ(Points(), 45) << "the reward is paid once";
}

TEST_F(UIManagerTest, TheStartButtonStartsTheBattleAndAimingFollowsAFrameLater) {
    Open();
    EXPECT_TRUE(Shown("Side Buttons") == false) << "new players see no side buttons";
    EXPECT_FALSE(Shown("Bullet Buttons"));
    app.StepSeconds(1.8f);  // the button's entrance
    ASSERT_TRUE(app.ClickButton("Start Button"));
    EXPECT_EQ(follow->GetMode(), CameraFollow::CameraMode::Player);
    // Starting the battle collects the crew of both bastions once, in the same frame as the click.
    EXPECT_EQ(PlayerBastion().crewsCollected, 1);
    EXPECT_EQ(static_cast<CountingBastion&>(*Level().Enemy()).crewsCollected, 1);
    EXPECT_EQ(Level().gameStage, LevelManager::GameStage::Merge) << "aiming waits one frame";
    app.Step();
    EXPECT_EQ(Level().gameStage, LevelManager::GameStage::Game);
    EXPECT_FALSE(Shown("Start Button"));
    EXPECT_TRUE(Shown("Bullet Buttons"));
}

TEST_F(UIManagerTest, TheStartButtonGrowsInAfterAPauseAndSettlesAtItsSize) {
    Open();
    engine::Transform& start = engine::GameObject::Find("Start Button")->GetTransform();
    EXPECT_FLOAT_EQ(start.LocalScale().x, 0.0f);
    // The waits add up to 0.4, 0.7 and 2.2 seconds: still in the pause, 0.2 seconds into the
    // growth, and after the closing punch.
    app.StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(start.LocalScale().x, 0.0f) << "half a second of pause";
    app.StepSeconds(0.3f);
    EXPECT_GT(start.LocalScale().x, 0.9f);
    app.StepSeconds(1.5f);
    EXPECT_NEAR(start.LocalScale().x, 1.0f, 1e-3f) << "the punch ends where it started";
}

TEST_F(UIManagerTest, TheLockerHoldsThePlayerUntilReleased) {
    Open();
    EXPECT_FALSE(Shown("Locker UI")) << "no consent step holds play here";
    EXPECT_FALSE(PlayerBastion().Locker());
    // The lock has two halves, the flag on the bastion and the panel on the canvas. Both are set
    // by hand here, and a release has to clear both.
    PlayerBastion().SetLocker(true);
    Ui().lockerUI->GetGameObject().SetActive(true);
    Ui().DisableLocker();
    EXPECT_FALSE(Shown("Locker UI"));
    EXPECT_FALSE(PlayerBastion().Locker());

    // Locked again without calling DisableLocker, to show that one frame of the UI's own update
    // releases it.
    PlayerBastion().SetLocker(true);
    Ui().lockerUI->GetGameObject().SetActive(true);
    app.Step();
    EXPECT_FALSE(Shown("Locker UI")) << "nothing holds play back, so the lock goes by itself";
    EXPECT_FALSE(PlayerBastion().Locker());
}

TEST_F(UIManagerTest, TheLevelLabelShowsTheCompletedLevels) {
    Store().SetPref(Prefs::CompletedLevels, 12);
    Open();
    EXPECT_EQ(Ui().levelCount->Text(), "Level 12");
}

TEST_F(UIManagerTest, TheTapHintShowsOnlyWhileTheLevelWaitsForATapAndFadesOnIt) {
    for (const bool byTap : {false, true}) {
        SCOPED_TRACE(byTap ? "tap to start" : "starts at once");
        gameData->main.startByTap = byTap;
        Open();
        EXPECT_EQ(Shown("Tap To Play"), byTap);
        if (!byTap) continue;
        app.Press({270.0f, 300.0f});
        app.Release();
        app.StepSeconds(0.5f);
        EXPECT_EQ(GameManager::GameStage(), Template::Managers::GameStage::Game);
        EXPECT_FALSE(Shown("Tap To Play"));
    }
}

TEST_F(UIManagerTest, TheCameraIsHandedBackToFollowingAfterALookAway) {
    Open();
    auto& look = follow->GetGameObject().AddComponent<Kelmor_Game::SmoothLookAt>();
    follow->SetEnabled(false);
    follow->cameraLock = true;
    follow->WaitToEnableStart();
    // The stops at 1.4 and 1.6 seconds enclose the moment of handing back. Until then the look-at
    // component owns the camera; afterwards the two have swapped, so they do not both turn it.
    app.StepSeconds(1.4f);
    EXPECT_FALSE(follow->Enabled());
    EXPECT_TRUE(look.Enabled());
    app.StepSeconds(0.2f);
    EXPECT_TRUE(follow->Enabled());
    EXPECT_FALSE(follow->cameraLock);
    EXPECT_FALSE(follow->CanSet());
    EXPECT_FALSE(look.Enabled());
}

TEST_F(UIManagerTest, TheLookAtKeepsTheGroundPointFromItsStartAndTracksTheTargetsHeight) {
    Open();
    engine::Transform& target = engine::GameObject::Create("Balloon").GetTransform();
    target.SetPosition({10.0f, 5.0f, 10.0f});
    engine::GameObject& eye = engine::GameObject::Create("Eye");
    // Kept inactive while the component is added, so target and speed are in place before it first
    // runs.
    eye.SetActive(false);
    auto& look = eye.AddComponent<Kelmor_Game::SmoothLookAt>();
    look.target = &target;
    look.speed = 3.0f;
    eye.SetActive(true);
    // Called by hand because the scene's Initer does not list this object.
    look.StartObject();
    target.SetPosition({-30.0f, 12.0f, 40.0f});  // only the height is followed
    app.StepSeconds(5.0f);
    // Ground coordinates come from the target's start and the height from its present position:
    // (10, 12, 10), not (-30, 12, 40). The eye is left at the origin, so the point is also the
    // direction, and a dot product near 1 means the eye faces it.
    const engine::Vector3 wanted = glm::normalize(engine::Vector3(10.0f, 12.0f, 10.0f));
    EXPECT_NEAR(glm::dot(eye.GetTransform().Forward(), wanted), 1.0f, 1e-4f);
    EXPECT_EQ(look.pos, engine::Vector3(10.0f, 5.0f, 10.0f));
}
