#include <gtest/gtest.h>

#include "engine/render/Colors.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestApp.h"
#include "game/Audio/VibrationsManager.h"
#include "game/Audio/audioManager.h"
#include "game/Kelmor_Game/Env/EnviromentCatalog.h"
#include "game/Localization/LocalizationManager.h"
#include "game/Scenes/GameScenes.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Scriptable/Resources.h"
#include "game/Template/Scriptable/SavesDataObjectJson.h"

using Template::Managers::GameManager;
using Template::Scriptable::Resources;

namespace {

struct LevelCase {
    const char* scene;
    const char* environment;
};

class ShippedLevel : public ::testing::TestWithParam<LevelCase> {
protected:
    ShippedLevel() {
        // A last download stamped in the future holds the next one off: the level starts none.
        const auto store = Resources::SharedStore("json");
        store->SetPref(Template::Scriptable::Prefs::LastLangDownload, "01.01.2999 00:00:00");
        store->Save();
    }
    engine::TestApp app;
};

TEST_P(ShippedLevel, ShowsItsEnvironmentWithTheSceneServices) {
    Scenes::GameScenes::RegisterAll();
    ASSERT_TRUE(engine::SceneManager::LoadScene(GetParam().scene));
    app.Step(2);
    engine::DataProblems problems;
    const auto variants = Kelmor_Game::Env::EnviromentCatalog::Load(problems);
    for (const auto& variant : variants) {
        const engine::GameObject* root = engine::GameObject::Find("Environment " + variant.name);
        EXPECT_EQ(root != nullptr, variant.name == GetParam().environment) << variant.name;
        if (variant.name == GetParam().environment) {
            EXPECT_EQ(engine::Colors::ToHex(engine::RenderSettings::FogColor()),
                      engine::Colors::ToHex(variant.fog.color));
        }
    }
    EXPECT_NE(Audio::audioManager::Instance(), nullptr);
    EXPECT_NE(Audio::VibrationsManager::Instance(), nullptr);
    ASSERT_NE(Localization::LocalizationManager::Instance(), nullptr);
    EXPECT_FALSE(Localization::LocalizationManager::Instance()->Downloading())
        << "fetched less than a day ago";
    const std::string* level = Localization::LocalizationManager::Word("level");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(*level, "Level");
}

// The last argument names each case after its scene, giving for example
// Levels/ShippedLevel.ShowsItsEnvironmentWithTheSceneServices/Level1. GoogleTest allows only
// letters, digits and underscores there, so scene names must keep to these.
INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevel,
                         ::testing::Values(LevelCase{"Level1", "meadow"}, LevelCase{"Level2", "snow"},
                                           LevelCase{"Level3", "desert dusk"}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
