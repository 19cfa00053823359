#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Find.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/testing/TestApp.h"
#include "game/Kelmor_Game/Gameplay/Arrowman.h"
#include "game/Scenes/BattleCamera.h"
#include "game/Scenes/GameScenes.h"
#include "game/Template/Managers/CameraFollow.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"

namespace {

using Template::CameraFollow;
using Template::Managers::GameManager;

/// Every archer standing on a roof is inside the picture (0..1 both ways, in front of the camera);
/// returns how many stand on the enemy's side of the field.
int ExpectArchersInPicture(const engine::Camera& camera, float middleX) {
    std::vector<Kelmor_Game::Gameplay::Arrowman*> archers;
    engine::FindObjectsOfType(archers);
    int enemies = 0;
    for (const Kelmor_Game::Gameplay::Arrowman* man : archers) {
        const engine::Vector3 world = man->GetGameObject().GetTransform().Position();
        enemies += world.x > middleX ? 1 : 0;
        const engine::Vector3 at = camera.WorldToViewportPoint(world);
        EXPECT_GT(at.z, 0.0f);
        EXPECT_TRUE(at.x > 0.02f && at.x < 0.98f && at.y > 0.02f && at.y < 0.98f)
            << "archer at x " << world.x << " seen at " << at.x << ", " << at.y;
    }
    EXPECT_FALSE(archers.empty());
    return enemies;
}

}  // namespace

// The player aims with both crews in the picture, on the desktop window and on a tall phone.
TEST(BattleCamera, TheAimingViewShowsBothCrewsOnPortraitScreens) {
    engine::TestApp app;
    Scenes::GameScenes::RegisterAll();
    const int sizes[][2] = {{540, 960}, {1080, 2340}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(testing::Message() << size[0] << " x " << size[1]);
        engine::Screen::SetSize(size[0], size[1]);
        ASSERT_TRUE(app.Load("Level16"));
        app.Step(2);
        CameraFollow* follow = CameraFollow::Instance();
        Template::Managers::LevelManager* level = GameManager::CurrentLevel();
        ASSERT_TRUE(follow && level && level->Player() && level->Enemy());
        follow->SetMode(CameraFollow::CameraMode::Player);
        app.StepSeconds(6.0f);
        const float middleX = 0.5f * (level->Player()->GetTransform().Position().x +
                                      level->Enemy()->GetTransform().Position().x);
        EXPECT_EQ(ExpectArchersInPicture(*follow->camera, middleX), 5) << "Level16's enemy crew";
    }
}

TEST(BattleCamera, AimViewProblemsNameWhatIsOff) {
    struct Case {
        const char* what;
        engine::Vector3 offset;
        float lift;
        const char* problem;  // a part of the message, or empty for none
        engine::Vector3 global{0.0f};
    };
    const Case cases[] = {
        {"the shipped default", Scenes::LevelSettings{}.AimCameraOffset,
         Scenes::LevelSettings{}.AimCameraLift, ""},
        {"behind the left camera limit", {-30.0f, 7.0f, -3.0f}, -3.0f, "camera limits"},
        {"looking at the sky", {-10.0f, 7.0f, -3.0f}, 30.0f, "player's crew"},
        {"beside the crew, the enemy off to the right", {5.0f, 7.0f, -8.0f}, -3.0f, "enemy"},
        {"moved out by the level-wide offset", {-10.0f, 7.0f, -3.0f}, -3.0f, "camera limits", {0.0f, 0.0f, -6.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scenes::LevelSettings settings;
        settings.XMinCamera = -20.0f;
        settings.XMaxCamera = 45.0f;
        settings.battle.distance = 55.0f;
        settings.battle.height = 4.0f;
        settings.AimCameraOffset = c.offset;
        settings.AimCameraLift = c.lift;
        settings.globalCameraOffcet = c.global;
        const std::string problem = Scenes::BattleCamera::AimViewProblem(settings);
        if (*c.problem == '\0') {
            EXPECT_EQ(problem, "");
        } else {
            EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
        }
    }
}

// A screen narrower than 9:16 shows as much across as the design shape does; wider ones keep the view.
TEST(BattleCamera, NarrowScreensWidenTheViewToKeepItsWidth) {
    const auto across = [](float fov, float aspect) { return std::tan(glm::radians(fov * 0.5f)) * aspect; };
    for (const float aspect : {1080.0f / 2340.0f, 0.5f, 9.0f / 16.0f}) {
        const float fov = CameraFollow::WidthKeepingFov(60.0f, aspect);
        EXPECT_NEAR(across(fov, aspect), across(60.0f, CameraFollow::DesignAspect), 1e-5f) << aspect;
    }
    EXPECT_FLOAT_EQ(CameraFollow::WidthKeepingFov(60.0f, 1.0f), 60.0f);
}

// The arrow over the enemy's crew shows only while the player aims, and inside the picture.
TEST(BattleCamera, TheEnemyMarkerShowsOverTheEnemyWhileThePlayerAims) {
    engine::TestApp app;
    Scenes::GameScenes::RegisterAll();
    ASSERT_TRUE(app.Load("Level1"));
    app.Step(2);
    CameraFollow* follow = CameraFollow::Instance();
    Template::Managers::LevelManager* level = GameManager::CurrentLevel();
    const engine::GameObject* marker = engine::GameObject::Find("Enemy Marker");
    ASSERT_TRUE(follow && level && marker);
    const engine::GameObject& arrow = marker->GetTransform().GetChild(0)->GetGameObject();
    EXPECT_FALSE(arrow.ActiveSelf()) << "not on the merge board";
    level->InitMans();
    level->gameStage = Template::Managers::LevelManager::GameStage::Game;
    follow->SetMode(CameraFollow::CameraMode::Player);
    app.StepSeconds(6.0f);
    ASSERT_TRUE(arrow.ActiveSelf());
    const engine::Vector3 over = arrow.GetTransform().Position();
    EXPECT_NEAR(over.x, level->Enemy()->GetTransform().Position().x, 0.01f);
    const engine::Vector3 seen = follow->camera->WorldToViewportPoint(over);
    EXPECT_TRUE(seen.z > 0.0f && seen.x > 0.0f && seen.x < 1.0f && seen.y > 0.0f && seen.y < 1.0f);
    follow->SetMode(CameraFollow::CameraMode::Arrow);
    app.Step();
    EXPECT_FALSE(arrow.ActiveSelf()) << "not while the volley flies";
}
