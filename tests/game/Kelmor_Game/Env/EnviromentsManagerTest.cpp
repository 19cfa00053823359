#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Colors.h"
#include "engine/render/Light.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/testing/TestApp.h"
#include "game/Kelmor_Game/Env/EnviromentBuilder.h"
#include "game/Kelmor_Game/Env/EnviromentCatalog.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/Initer.h"
#include "game/Template/Managers/LevelManager.h"
#include "game/Template/Scriptable/SavesDataObjectJson.h"

namespace Colors = engine::Colors;
using Kelmor_Game::Env::EnviromentBuilder;
using Kelmor_Game::Env::EnviromentsManager;
using Kelmor_Game::Env::EnviromentVariant;

namespace {

/// True when two rotations turn the same way.
bool SameRotation(const engine::Quaternion& a, const engine::Quaternion& b) {
    // A quaternion and its negative describe the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle between them, so the margin accepts a difference of
    // about half a degree.
    return std::abs(glm::dot(a, b)) > 1.0f - 1e-5f;
}

// The parameters run min, max, but the fog initialiser takes max first: "green" passes 10 and 100
// and gets max 100, min 10. Keep that swap when editing. The sky reuses the fog colour.
EnviromentVariant Variant(const char* name, const char* fog, float min, float max, engine::Vector3 sun,
                          int shadows) {
    EnviromentVariant variant;
    variant.name = name;
    variant.fog = {Colors::FromHex(fog), max, min, sun, shadows};
    variant.sky = Colors::FromHex(fog);
    variant.props = {{"rock", 3, std::nullopt}};
    return variant;
}

// The three variants differ in every fog value, so applying the wrong one, or mixing two of them,
// fails a check.
const std::vector<EnviromentVariant> Variants{
    Variant("green", "#336633", 10.0f, 100.0f, {40.0f, 10.0f, 0.0f}, 30),
    Variant("white", "#EEEEEE", 20.0f, 80.0f, {30.0f, -60.0f, 0.0f}, 50),
    Variant("amber", "#CC8844", 5.0f, 60.0f, {12.0f, 70.0f, 0.0f}, 70),
};

/// A level scene reduced to what environments use: the game manager with its sun and camera,
/// the level manager naming the environment, the environments and the Initer that starts them.
class EnviromentsManagerTest : public ::testing::Test {
protected:
    // The spawn scope lasts until the return, so the objects are complete before they wake, but
    // nothing has been started yet: the caller has to step the app. The returned reference belongs
    // to the scene, not to this function.
    EnviromentsManager& Build(int currentEnv) {
        engine::SpawnScope scope;
        auto gameData = std::make_shared<Template::Scriptable::GameDataObject>();
        gameData->main.saves = std::make_shared<Template::Scriptable::SavesDataObjectJson>();
        auto& manager =
            engine::GameObject::Create("Game Manager").AddComponent<Template::Managers::GameManager>();
        manager.GameDataAsset = gameData;
        engine::GameObject::Create("Level Manager")
            .AddComponent<Template::Managers::LevelManager>()
            .currentEnv = currentEnv;
        engine::GameObject& sun = engine::GameObject::Create("Sun");
        // This starting rotation is what MissingEnvironment expects to find unchanged. It differs
        // from the sun angles of all three variants.
        sun.GetTransform().SetEulerAngles({50.0f, -30.0f, 0.0f});
        manager.directionalLight = &sun.AddComponent<engine::Light>();
        engine::GameObject& camera = engine::GameObject::Create("Camera");
        camera.SetTag("MainCamera");
        // Black matches no variant's fog colour, so the background check passes only if the
        // environment really sets it.
        camera.AddComponent<engine::Camera>().backgroundColor = Colors::Black;
        EnviromentsManager& environments = EnviromentBuilder::Build(Variants, {60.0f, 1.0f, 40.0f});
        engine::GameObject::Create("Initer")
            .AddComponent<Template::Managers::Initer>()
            .startables.emplace_back(&environments);
        return environments;
    }

    engine::TestApp app;
};

// Taking the parameter through WithParamInterface leaves the base fixture free of parameters, so
// plain TEST_F cases can use it too.
class ChosenEnvironment : public EnviromentsManagerTest, public ::testing::WithParamInterface<int> {};

TEST_P(ChosenEnvironment, IsTheOnlyOneShownAndSetsFogLightAndShadows) {
    const int chosen = GetParam();
    EnviromentsManager& environments = Build(chosen);
    app.Step();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(environments.enviroments[static_cast<size_t>(i)]->GetGameObject().ActiveSelf(), i == chosen)
            << i;
    // The expected values come from the same table Build was given, so editing a variant needs no
    // change here.
    const auto& fog = Variants[static_cast<size_t>(chosen)].fog;
    EXPECT_TRUE(engine::RenderSettings::Fog());
    EXPECT_EQ(Colors::ToHex(engine::RenderSettings::FogColor()), Colors::ToHex(fog.color));
    EXPECT_FLOAT_EQ(engine::RenderSettings::FogStartDistance(), fog.min);
    EXPECT_FLOAT_EQ(engine::RenderSettings::FogEndDistance(), fog.max);
    EXPECT_FLOAT_EQ(engine::QualitySettings::ShadowDistance(), static_cast<float>(fog.shadowLength));
    EXPECT_TRUE(SameRotation(
        Template::Managers::GameManager::Instance()->directionalLight->GetTransform().LocalRotation(),
        engine::math::Euler(fog.lightRot)));
    EXPECT_EQ(Colors::ToHex(engine::Camera::Main()->backgroundColor), Colors::ToHex(fog.color));
}

INSTANTIATE_TEST_SUITE_P(Indices, ChosenEnvironment, ::testing::Values(0, 1, 2));

class MissingEnvironment : public EnviromentsManagerTest, public ::testing::WithParamInterface<int> {};

TEST_P(MissingEnvironment, LeavesEverythingOffAndTheLookUnchanged) {
    // These values are set before Build and match no variant: magenta, and a fog end of 2 where
    // the variants use 100, 80 and 60. Had any variant been applied, they would be gone.
    engine::RenderSettings::SetFog(false);
    engine::RenderSettings::SetFogColor(Colors::Magenta);
    engine::RenderSettings::SetFogStartDistance(1.0f);
    engine::RenderSettings::SetFogEndDistance(2.0f);
    EnviromentsManager& environments = Build(GetParam());
    app.Step();
    const float shadows = engine::QualitySettings::ShadowDistance();
    for (const auto& environment : environments.enviroments)
        EXPECT_FALSE(environment->GetGameObject().ActiveSelf());
    EXPECT_FALSE(engine::RenderSettings::Fog());
    EXPECT_EQ(Colors::ToHex(engine::RenderSettings::FogColor()), Colors::ToHex(Colors::Magenta));
    EXPECT_FLOAT_EQ(engine::RenderSettings::FogEndDistance(), 2.0f);
    EXPECT_FLOAT_EQ(engine::QualitySettings::ShadowDistance(), shadows);
    EXPECT_TRUE(
        SameRotation(Template::Managers::GameManager::Instance()->directionalLight->GetTransform().Rotation(),
                     engine::math::Euler({50.0f, -30.0f, 0.0f})));
}

// With three environments the valid indices are 0 to 2, so these are one below the range, one just
// past it and one far beyond.
INSTANTIATE_TEST_SUITE_P(Indices, MissingEnvironment, ::testing::Values(-1, 3, 99));

TEST_F(EnviromentsManagerTest, PropsStandAwayFromTheBattleLaneTheSameWayEveryTime) {
    // Reads the props straight after Build without stepping the app, so they must already be
    // placed when the environments are built. Filtering by name leaves out any other children of
    // the environment.
    const auto propPositions = [](EnviromentsManager& environments) {
        std::vector<engine::Vector3> positions;
        for (engine::Transform* child : environments.enviroments[0]->GetTransform().Children()) {
            if (child->GetGameObject().Name() == "rock") positions.push_back(child->LocalPosition());
        }
        return positions;
    };
    const std::vector<engine::Vector3> first = propPositions(Build(0));
    const std::vector<engine::Vector3> second = propPositions(Build(0));
    ASSERT_EQ(first.size(), 3u);
    // The positions are compared exactly, so any randomness in the placement has to repeat itself
    // from one build to the next. Each call to Build creates its own set of environments within
    // the same app.
    EXPECT_EQ(first, second);
    for (const engine::Vector3& position : first) EXPECT_GE(position.z, 10.0f);
}

TEST(EnviromentCatalogTest, ShippedEnvironmentsAreMeadowSnowAndDesertDusk) {
    engine::DataProblems problems;
    const auto variants = Kelmor_Game::Env::EnviromentCatalog::Load(problems);
    for (const auto& problem : problems) ADD_FAILURE() << problem.ToString();
    ASSERT_EQ(variants.size(), 3u);
    EXPECT_EQ(variants[0].name, "meadow");
    EXPECT_EQ(variants[1].name, "snow");
    EXPECT_EQ(variants[2].name, "desert dusk");
}

}  // namespace
