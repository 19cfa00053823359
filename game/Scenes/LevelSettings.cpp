#include "game/Scenes/LevelSettings.h"

#include "engine/platform/DataTable.h"
#include "game/Scenes/BattleCamera.h"
#include "game/Template/Managers/LevelManager.h"
#include "game/Template/Scriptable/ContentFile.h"
#include "game/Template/Scriptable/Resources.h"

namespace Scenes {

using engine::DataReader;
using engine::DataTable;
using engine::Vector3;
using Template::Scriptable::Resources;

namespace {

void CheckCamera(const DataReader& file, const LevelSettings& settings) {
    if (settings.XMinCamera > settings.XMaxCamera) {
        file.Problem("XMinCamera", "expected XMinCamera to be at most XMaxCamera");
        return;
    }
    const std::string aimView = BattleCamera::AimViewProblem(settings);
    if (!aimView.empty()) file.Problem("AimCameraOffset", "with AimCameraLift " + aimView);
}

// Made at first use: the battle table it holds lives in another file.
const DataTable<LevelSettings>& FileTable() {
    static const DataTable<LevelSettings> table(
        {
            {"rewardCoins", &LevelSettings::rewardCoins},
            {"currentEnv", &LevelSettings::currentEnv},
            {"water", &LevelSettings::water},
            {"XMinCamera", &LevelSettings::XMinCamera},
            {"XMaxCamera", &LevelSettings::XMaxCamera},
            {"EnemyZCamera", &LevelSettings::EnemyZCamera},
            {"EnemyYCamera", &LevelSettings::EnemyYCamera},
            {"globalCameraOffcet", &LevelSettings::globalCameraOffcet},
            {"AimCameraOffset", &LevelSettings::AimCameraOffset},
            {"AimCameraLift", &LevelSettings::AimCameraLift,
             [](float degrees) { return degrees >= -30.0f && degrees <= 30.0f; },
             "expected -30 to 30 degrees"},
            {"groundSize", &LevelSettings::groundSize,
             [](const Vector3& size) { return size.x > 0.0f && size.y > 0.0f && size.z > 0.0f; },
             "expected three sizes above 0"},
            {"bombStepsCount", &LevelSettings::bombStepsCount, [](int turns) { return turns >= 1; },
             "expected at least 1 turn"},
            {"bombTutorial", &LevelSettings::bombTutorial},
            {"battle", &LevelSettings::battle, BattleSettings::Table()},
            {"structures", &LevelSettings::structures, StructureSettings::Table()},
            {"castle", &LevelSettings::castle, CastleSettings::Table()},
            {"reinforcements", &LevelSettings::reinforcements, ReinforceSettings::Table()},
            {"carcasses", &LevelSettings::carcasses, CarcassSettings::Table()},
            {"balloons", &LevelSettings::balloons, BalloonSettings::Table()},
            {"keyPoints", &LevelSettings::keyPoints, KeyPointSettings::Table()},
        },
        CheckCamera);
    return table;
}

}  // namespace

std::string LevelSettings::File(const std::string& sceneName) {
    return "levels/" + sceneName + ".json";
}

LevelSettings LevelSettings::Load(const std::string& sceneName, engine::DataProblems& problems) {
    LevelSettings settings;
    if (!Resources::IsSafeName(sceneName)) {
        problems.push_back(
            {"GameData.json", "",
             "the scene name \"" + sceneName + "\" may only use letters, digits, '_', '-', '.' and spaces"});
        return settings;
    }
    FileTable().Read(Template::Scriptable::ContentFile::Read(File(sceneName), problems), settings);
    return settings;
}

// groundSize is not passed on, as it is not one of the manager's values.
void LevelSettings::ApplyTo(Template::Managers::LevelManager& manager) const {
    manager.rewardCoins = rewardCoins;
    manager.currentEnv = currentEnv;
    manager.water = water;
    manager.XMinCamera = XMinCamera;
    manager.XMaxCamera = XMaxCamera;
    manager.EnemyZCamera = EnemyZCamera;
    manager.EnemyYCamera = EnemyYCamera;
    manager.globalCameraOffcet = globalCameraOffcet;
}

}  // namespace Scenes
